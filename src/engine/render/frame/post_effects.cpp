/*
 * Decides whether the scene can go straight to the screen, and otherwise builds the passes and the
 * final draw that add the effects. SceneTarget comes first in a frame; after a null answer Finish
 * must not be called, since it reads the scene image. Finish adds depths, occlusion and bloom as
 * the settings ask and returns the draw that joins them. The images are kept between frames, and
 * lastView_ carries the view over for motion blur.
 */
#include "engine/render/frame/post_effects.h"

namespace engine {
namespace {

using gpu::Draw;
using gpu::ImageKind;
using gpu::Program;

constexpr float kGlowThreshold = 0.9f;
constexpr float kBloomGain = 4;
constexpr float kSharpening = 0.8f;

// Antialiasing and upscaling are left out because the plain Finish program serves them.
// SceneTarget and Finish both rely on this answer.
bool HasEffects(const GraphicsSettings& settings) {
    return settings.ambientOcclusion || settings.bloom > 0 || settings.motionBlur > 0 || settings.chromaticAberration;
}

// Only the size is compared, so an image must be asked for with the same kind each time. Sizes are
// raised to 1 because halving a tiny scene can give 0. A new size replaces the image and ends
// earlier references to it.
const gpu::Image& Sized(std::unique_ptr<gpu::Image>& image, ImageKind kind, glm::ivec2 size) {
    size = glm::max(size, 1);
    if (!image || image->Size() != size) image = std::make_unique<gpu::Image>(kind, size.x, size.y);
    return *image;
}

}  // namespace

const gpu::Image* PostEffects::SceneTarget(const GraphicsSettings& settings, glm::ivec2 sceneSize,
                                           glm::ivec2 screenSize) {
    if (sceneSize == screenSize && !settings.antialiasing && !HasEffects(settings)) {
        // Forgets the view, so that motion blur does not later start from one that is long out of
        // date.
        lastView_.reset();
        return nullptr;
    }
    return &Sized(scene_, ImageKind::ColorAndDepthTarget, sceneSize);
}

Draw PostEffects::Finish(const GraphicsSettings& settings, SceneDrawer& drawer, std::span<const Viewpoint> views,
                         bool pixelated) {
    const bool filtered = settings.antialiasing || settings.upscaling > 0;
    Draw draw = workshop_.FullTarget(HasEffects(settings) ? Program::FinishEffects
                                     : filtered           ? Program::Finish
                                                          : Program::Copy,
                                     scene_.get());
    draw.images[Draw::Picture].nearest = pixelated;
    draw.constants.options = {1.0f / Vector2(scene_->Size()), settings.antialiasing,
                              settings.upscaling > 0 ? kSharpening : 0};
    if (draw.program == Program::Copy) draw.constants.options.x = 1;

    const Viewpoint& view = views.front();
    const bool occlusion = settings.ambientOcclusion && !view.orthographic;
    // Without a last view, as in the first frame, there is no movement to blur.
    const float motionBlur = view.orthographic || !lastView_ ? 0 : Clamp01(settings.motionBlur);
    draw.images[Draw::Second] = {.image = &workshop_.noShadows, .nearest = true};
    if (occlusion || motionBlur > 0) {
        draw.images[Draw::Second].image = &Sized(depths_, ImageKind::DistanceTarget, scene_->Size() / 2);
        // Every view goes into the one half-size image, which occlusion and motion blur share; the
        // flag marks the first view.
        for (const Viewpoint& drawn : views) drawer.AddDepths(drawn, *depths_, &drawn == &view);
    }
    // White and black are the neutral inputs for effects that are off. The occlusion pass reads
    // the depths, so it is added after them.
    draw.images[Draw::Third].image = occlusion ? &AddOcclusion(view) : &workshop_.white;
    draw.images[Draw::Fourth].image = settings.bloom > 0 ? &AddBloom() : &workshop_.black;
    // The lamp constants carry the strengths of the effects in this draw; a bloom of 0.5 goes in
    // as 2.
    draw.constants.lampPlaces[0] = {settings.bloom * kBloomGain, occlusion, motionBlur, settings.chromaticAberration};
    if (motionBlur > 0) SetMotion(draw, view);
    // Replaced only now, since SetMotion needs the view of the frame before.
    lastView_ = view;
    return draw;
}

const gpu::Image& PostEffects::AddOcclusion(const Viewpoint& view) {
    const gpu::Image& target = Sized(occlusion_, ImageKind::ColorTarget, depths_->Size());
    Draw& draw =
        workshop_.frame.Add(&target, target.Size()).draws.emplace_back(workshop_.FullTarget(Program::Occlusion));
    draw.images[Draw::Second] = {.image = depths_.get(), .nearest = true};
    draw.constants.options = {view.halfExtent, 0, 0};
    return target;
}

/// Blurs across and down at a quarter of the size, then again at an eighth.
const gpu::Image& PostEffects::AddBloom() {
    const gpu::Image* source = scene_.get();
    for (std::size_t step = 0; step < bloom_.size(); ++step) {
        // A scene of 1920 by 1080 is blurred at 480 by 270, then at 240 by 135.
        const gpu::Image& target = Sized(bloom_[step], ImageKind::ColorTarget, scene_->Size() / (step < 2 ? 4 : 8));
        const Vector2 direction = step % 2 ? Vector2(0, 1) : Vector2(1, 0);
        Draw& draw =
            workshop_.frame.Add(&target, target.Size()).draws.emplace_back(workshop_.FullTarget(Program::Blur, source));
        // The direction becomes a step of one target pixel, such as 1/480 across. Only the first
        // step applies the threshold, as the later ones read what it let through.
        draw.constants.options = {direction / Vector2(target.Size()), step == 0 ? kGlowThreshold : 0, 0};
        source = &target;
    }
    return *source;
}

void PostEffects::SetMotion(Draw& draw, const Viewpoint& view) const {
    // Leads from this view's space through the world into the last view's clip space, so each
    // point's earlier place on the screen can be found. Needs lastView_, which a motion blur above
    // 0 guarantees.
    const Matrix4 toLastClip =
        Matrix4(lastView_->Projection()) * lastView_->Relative(PoseMatrix(view.eye, view.rotation, Vector3(1)));
    draw.constants.lampPlaces[1] = {view.halfExtent, 0, 0};
    for (int column = 0; column < 4; ++column) draw.constants.lampColors[column] = toLastClip[column];
}

}  // namespace engine
