/*
 * Draws a model, a template or both as one picture, by adding passes to the workshop's frame. The
 * constructor gathers the subject into a static world, lights it, puts it on a stage, aims the
 * view and draws into a larger image, which a last pass shrinks into the target. The subject must
 * come first, because an environment found in it sets underSky_, which decides both the lighting
 * and the background.
 */
#include "engine/render/frame/photographer.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Applies to each side, so a target of 256 by 256 is drawn at 512 by 512, four pixels for each one
// kept.
constexpr int kOversampling = 2;
/// The share of the picture that a fitted subject spans.
constexpr float kFill = 0.94f;

/// Even, bright light from over the camera's left shoulder, so that dark weapons read on a dark screen.
void LightStudio(Stage& stage, const Quaternion& camera) {
    stage.atmosphere.skyLight = {0.92f, 0.95f, 1.0f};
    stage.atmosphere.groundLight = {0.6f, 0.58f, 0.58f};
    stage.atmosphere.fogDistance = 0;
    // The direction is given in the camera's axes and turned into the world, so the light falls
    // from the same side of the picture whatever the rotation.
    stage.sun = {camera * Normalized(Vector3(0.45f, -0.7f, 0.55f)), {1.0f, 0.95f, 0.88f}, ShadowType::None};
}

}  // namespace

Photographer::Photographer(Workshop& workshop, const Picture& picture, const gpu::Image& target)
    : large_(gpu::ImageKind::ColorAndDepthTarget, target.Size().x * kOversampling, target.Size().y * kOversampling) {
    AddSubject(picture);
    if (underSky_) {
        world_.ShadeSurroundings(stage_.bakedLamps);
    } else {
        LightStudio(stage_, Euler(picture.rotation));
    }
    world_.Merge();
    // Must precede the silhouette loop and Aim, which both go through the stage's items.
    stage_.SetStaticWorld(world_);
    if (picture.silhouette) {
        for (Stage::Item& item : stage_.items) item.emission = Colors::White;
    }

    SceneDrawer drawer(workshop);
    drawer.Begin(stage_, {}, {});
    drawer.AddShadows(nullptr);
    const Vector2 size = target.Size();
    drawer.AddView(Aim(picture, size.x / size.y), &large_, large_.Size(), true);
    // Added after the view, whose finished image it reads.
    gpu::Pass& shrink = workshop.frame.Add(&target, target.Size());
    shrink.draws.emplace_back(workshop.FullTarget(gpu::Program::Copy, &large_)).constants.options.x = 1;
}

void Photographer::AddSubject(const Picture& picture) {
    const Paints paints = picture.material ? Overlay(picture.material->paints, picture.paints) : picture.paints;
    if (picture.model) {
        for (const Model::Piece& piece : picture.model->Pieces()) {
            PlacedPiece placed = PlacedPiece::From(piece, paints);
            // The picture's material only fills in for pieces that have none of their own.
            if (!placed.material) placed.material = picture.material;
            world_.Add(placed, Layers::Default, ShadowCasting::On);
        }
    }
    // No template name is a normal case; an unknown one is logged, and the picture is still taken
    // with whatever else it shows.
    if (picture.templateName.empty()) return;
    if (const Ref<Object> subject = FindTemplate(picture.templateName)) {
        AddTemplate(*subject, picture, paints);
    } else {
        Log::Error("A picture shows the unknown template '{}'", picture.templateName);
    }
}

// Walks down the tree, leaving out disabled components and inactive children with all that is
// below them. The active state of the topmost object is not asked.
void Photographer::AddTemplate(const Object& object, const Picture& picture, const Paints& paints) {
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
            world_.Add(*renderer, picture.material, paints);
        } else if (const auto* light = dynamic_cast<const Light*>(component.get())) {
            stage_.AddLight(*light);
        } else if (const auto* environment = dynamic_cast<const Environment*>(component.get())) {
            // Replaces the whole atmosphere, so of several environments the last one visited
            // counts.
            stage_.atmosphere = *environment;
            underSky_ = true;
        }
    }
    for (const Object* child : object.Children()) {
        if (child->ActiveSelf()) AddTemplate(*child, picture, paints);
    }
}

Viewpoint Photographer::Aim(const Picture& picture, float aspect) const {
    Viewpoint view{.rotation = Euler(picture.rotation),
                   .halfExtent = Vector2(aspect, 1) * std::tan(picture.fieldOfView * DegreesToRadians / 2),
                   .nearClip = 0.02f,
                   .farClip = Infinity,
                   .background = underSky_ ? Background::Sky : Background::Solid,
                   .backgroundColor = picture.background};
    // A given position is used as it is, without fitting or zoom; an empty stage is seen from the
    // origin.
    if (picture.position || stage_.items.empty()) {
        view.eye = picture.position.value_or(Vector3(0));
        return view;
    }

    // Push each side of the view against the subject; the pair that meets further back decides the distance.
    const Vector2 slope = view.halfExtent * kFill;
    const Quaternion toView = Inverse(view.rotation);
    Vector2 high(-Infinity), low(Infinity);
    for (const Stage::Item& item : stage_.items) {
        for (const gpu::Vertex& vertex : item.model->geometry.vertices) {
            const Vector3 point = toView * vertex.position;
            // A point touches the right side of the view when x - slope * z is the same for it and
            // the eye, and the left side when x + slope * z is, so the extremes over all vertices
            // are what limits the view.
            high = glm::max(high, Vector2(point) - slope * point.z);
            low = glm::min(low, Vector2(point) + slope * point.z);
        }
    }
    // With a slope of 0.5 and points at x = -1 and 1, z = 0, low and high are -1 and 1, and the
    // eye goes 2 back, where the view is 1 wide to each side.
    const Vector2 back = (high - low) / (2.0f * slope);
    view.eye = view.rotation * Vector3((high + low) / 2.0f, -std::max(back.x, back.y));
    // Narrows the view after fitting, so zoom 2 shows the middle twice as large while the eye and
    // the perspective stay.
    view.halfExtent /= picture.zoom;
    return view;
}

}  // namespace engine
