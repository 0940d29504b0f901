/*
 * Turns a stage into the frame's passes: shadow maps, depth pictures and lit views. Begin must run
 * first because the other methods read the stage, settings and detail level it stores; it also
 * drops the map pointers, so AddShadows has to follow before any view that should take shadows.
 * Each pass gathers its items in the shared visible_ list, then Shape picks geometry for each
 * part, and for lit views Dress adds material, shadow maps and lamps. As that list is refilled by
 * each pass, passes are built one after another.
 */
#include "engine/render/frame/scene_drawer.h"

#include "engine/render/frame/static_world.h"
#include "engine/render/frame/texture_cache.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using gpu::Draw;
using gpu::Program;

/// How far surfaces are lifted towards the sun before the shadow test, in pixels of the map.
constexpr float kHardShadowOffset = 1.25f;
constexpr float kSoftShadowOffset = 1.9f;
/// The sun's share of what lights a face that it shines straight on; the sky gives the rest.
constexpr float kSunShare = 0.85f;
/// The fog shader's depth at which half is hidden.
constexpr float kHalfFogDepth = 0.732f;
// Multiplied by the time and wrapped to 0..1 in Constants, so the drift along x starts over after
// 1 / 0.0011, about 909 units of time.
constexpr Vector2 kCloudSpeed{0.0011f, 0.0004f};

// The part's own material wins over the item's. The fallback is static, so the returned reference
// stays valid after the call.
const Material& MaterialOf(const Stage::Item& item, const BakedModel::Part& part) {
    static const Material plain;
    return part.material ? *part.material : item.material ? *item.material : plain;
}

Program OpaqueProgram(ShadowType shadows, bool lamps) {
    if (shadows == ShadowType::None) return lamps ? Program::LitLamps : Program::Lit;
    if (shadows == ShadowType::Hard) return lamps ? Program::LitHardLamps : Program::LitHard;
    return lamps ? Program::LitSoftLamps : Program::LitSoft;
}

}  // namespace

// Keeps a pointer to the stage, which must outlive the passes added from it. The lesser shadow
// type wins, which relies on the enum listing the weaker kinds first.
void SceneDrawer::Begin(const Stage& stage, const GraphicsSettings& settings, const DetailLevel& detail) {
    stage_ = &stage;
    settings_ = settings;
    detail_ = detail;
    shadows_ = std::min(stage.sun.shadows, settings.shadows);
    farShadows_ = nearShadows_ = nullptr;
}

// The far map belongs to the static world and is drawn again only when Cover returns true;
// otherwise its earlier picture serves on. The near map follows the viewer and is drawn in each
// call that has one.
void SceneDrawer::AddShadows(const Viewpoint* viewer) {
    constexpr int kCoarsest = 256, kFinest = 4096;
    if (shadows_ == ShadowType::None) return;
    const int resolution = ClampInt(settings_.shadowResolution, kCoarsest, kFinest);

    StaticWorld& world = *stage_->staticWorld;
    // Without still casters farShadows_ stays null, and Dress then binds the empty map and
    // switches the far test off.
    if (!IsEmpty(world.CasterBounds())) {
        farShadows_ = &world.shadowMap;
        // Twice the near resolution, held to 1024..4096: a setting of 256 gives 1024, 1024 gives
        // 2048 and 3000 gives 4096.
        const int farResolution = ClampInt(2 * resolution, 4 * kCoarsest, kFinest);
        if (world.shadowMap.Cover(world.CasterBounds(), stage_->sun.direction, farResolution)) {
            AddCasters(world.shadowMap, {.fixed = true, .moving = false});
        }
    }
    if (!viewer) return;
    // Most of the map lies ahead, where the viewer looks.
    constexpr float kAhead = 0.7f;
    // With a shadow distance of 50 the radius is 25 and the centre lies 17.5 ahead, so the map
    // reaches 42.5 ahead of the eye and 7.5 behind it.
    const float radius = std::max(settings_.shadowDistance, 1.0f) / 2;
    nearMap_.CoverAround(viewer->eye + viewer->Forward() * (radius * kAhead), radius, stage_->sun.direction,
                         resolution);
    nearShadows_ = &nearMap_;
    // The far map's layout hides its steps, so the near one is only an improvement when it is much finer.
    nearShadowsComplete_ =
        settings_.shadowCascades > 1 && farShadows_ && 2 * nearMap_.PixelMetres() < farShadows_->PixelMetres();
    // A complete near map needs the still casters too, as it then replaces the far one where it
    // reaches. Otherwise it holds moving things alone. For example, near pixels of 0.04 m against
    // far ones of 0.1 m make it complete, while 0.05 m does not.
    AddCasters(nearMap_, {.fixed = nearShadowsComplete_, .moving = true});
}

void SceneDrawer::AddCasters(const ShadowMap& map, Casters casters) {
    // A soldier's shadow keeps its head, limbs and pack without his pouches and pads.
    constexpr float kSmallestCaster = 2, kSmallestMovingCaster = 4;
    visible_.clear();
    // Items that only cast shadows are accepted here, though FindVisible leaves them out of views.
    // The order stays 0, since this list is not sorted.
    for (const Stage::Item& item : stage_->items) {
        const bool wanted = item.isStatic ? casters.fixed : casters.moving;
        if (wanted && item.shadows != ShadowCasting::Off && !overlayLayers.Contains(item.layer) &&
            map.View().Sees(item.bounds)) {
            visible_.push_back({&item, 0});
        }
    }
    // Added even when nothing casts, because its clear is what wipes the map's previous picture.
    gpu::Pass& pass = workshop_.frame.Add(&map.Image(), map.Image().Size());
    pass.clear = true;
    pass.projection = map.Projection();
    // Shadows are soft blobs a few pixels across, which show nothing of the finer cut.
    casting_ = true;
    // The third row of the map's matrix yields depth along the sun, so the Depth program writes
    // map depths here and distances ahead of the eye in AddDepths.
    AddOpaqueDepths(pass, map.View(), map.Rows(map.View().eye)[2],
                    casters.fixed ? kSmallestCaster : kSmallestMovingCaster);
    // Left set, this would make Detail choose the coarse version of moving things in later views,
    // however near they are.
    casting_ = false;
}

void SceneDrawer::AddDepths(const Viewpoint& view, const gpu::Image& target, bool first) {
    FindVisible(view);
    gpu::Pass& pass = workshop_.frame.Add(&target, target.Size());
    pass.clear = first;
    pass.projection = view.Projection();
    AddOpaqueDepths(pass, view, Vector4(view.Forward(), 0), detail_.smallestPixels);
}

// The plane goes into the options that Dress would use for shadows and fog; these draws are never
// dressed. Blended parts are skipped, so they neither cast shadows nor appear in depth pictures.
void SceneDrawer::AddOpaqueDepths(gpu::Pass& pass, const Viewpoint& view, const Vector4& plane, float smallestPixels) {
    for (const Visible& visible : visible_) {
        for (const BakedModel::Part& part : visible.item->model->parts) {
            if (MaterialOf(*visible.item, part).blend != Blend::Opaque) continue;
            Draw draw = Shape(*visible.item, part, view, smallestPixels, pass.viewport.w);
            draw.program = Program::Depth;
            draw.constants.options = plane;
            if (draw.indexCount > 0) pass.draws.push_back(draw);
        }
    }
}

void SceneDrawer::FindVisible(const Viewpoint& view) {
    visible_.clear();
    for (const Stage::Item& item : stage_->items) {
        if (item.shadows == ShadowCasting::Only || !view.layers.Contains(item.layer) || !view.Sees(item.bounds))
            continue;
        // Large things, such as the ground, come after what stands on them and hides them.
        visible_.push_back({&item, Distance(item.bounds.Center(), view.eye) + Length(item.bounds.Size()) / 2});
    }
    // Nearest first, so that near surfaces can hide later ones before they are shaded. A crate 10
    // m away with a 2 m diagonal gets 11; a ground 5 m away with a 200 m diagonal gets 105 and
    // comes after it.
    std::ranges::sort(visible_, {}, &Visible::order);
}

gpu::Pass& SceneDrawer::AddView(const Viewpoint& view, const gpu::Image* target, glm::ivec2 size, bool first,
                                bool cullHidden) {
    // An orthographic view never gets the sky box; if it asks for one, it falls back to its
    // background colour, provided that this is not fully transparent.
    const bool sky = view.background == Background::Sky && !view.orthographic;
    const bool solid = !sky && view.background != Background::None && view.backgroundColor.a > 0;
    if (solid) {
        gpu::Pass& backdrop = workshop_.frame.Add(target, size);
        // The backdrop takes over the clearing. Were the flag left set, the main pass would clear
        // the fill away again.
        backdrop.clear = std::exchange(first, false);
        backdrop.draws.emplace_back(workshop_.FullTarget(Program::Fill)).constants.tint =
            Channels(view.backgroundColor);
    }

    gpu::Pass& pass = workshop_.frame.Add(target, size);
    pass.clear = first && !sky;
    pass.projection = view.Projection();
    pass.constants = Constants(view);
    FindVisible(view);
    if (cullHidden) {
        occlusion_.Draw(stage_->staticWorld->Occluders(), view, detail_.smallestPixels, size.y);
        // Erasing keeps the order of what remains, so the front-to-back sort still holds for
        // AddModels.
        std::erase_if(visible_, [&](const Visible& visible) {
            return !overlayLayers.Contains(visible.item->layer) && occlusion_.Hides(visible.item->bounds);
        });
    }
    AddModels(pass, view, false);
    if (sky) pass.draws.push_back(workshop_.SkyBox());
    // Blended parts must go farthest first, each mixing with what lies behind it. The sky is
    // already in place by then, so they blend over it as well.
    std::ranges::reverse(visible_);
    AddModels(pass, view, true);
    AddEffects(pass, view);
    return pass;
}

void SceneDrawer::AddModels(gpu::Pass& pass, const Viewpoint& view, bool blended) {
    for (const Visible& visible : visible_) {
        const Stage::Item& item = *visible.item;
        for (const BakedModel::Part& part : item.model->parts) {
            const Material& material = MaterialOf(item, part);
            if ((material.blend != Blend::Opaque) != blended) continue;
            Draw draw = Shape(item, part, view, detail_.smallestPixels, pass.viewport.w);
            if (draw.indexCount == 0) continue;
            Dress(draw, material, TakeLamps(draw, item.bounds, view.eye));
            // Must follow Dress, which overwrites both tint and emission with the material's own
            // values.
            draw.constants.tint *= Channels(item.tint);
            draw.constants.emission += Vector3(Channels(item.emission));
            // What a weapon camera shows is inside its owner's body, whose shadow it must not take.
            if (overlayLayers.Contains(item.layer)) draw.constants.options.y = 0;
            pass.draws.push_back(draw);
        }
    }
}

Draw SceneDrawer::Shape(const Stage::Item& item, const BakedModel::Part& part, const Viewpoint& view,
                        float smallestPixels, int lines) {
    const glm::mat3 linear(item.firstBone ? stage_->bones[*item.firstBone] : item.pose);
    // The longest axis counts, so a stretched item keeps enough detail in its largest direction.
    // Dividing by it turns a pixel's size into the model's units: 0.01 m at scale 2 is 0.005.
    const float scale = std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
    const float pixelMetres = view.PixelSizeAt(DistanceTo(item.bounds, view.eye), lines) / scale;
    const BakedModel& model = Detail(item, pixelMetres);
    // The part's position in the full model picks its counterpart in the chosen version. So `part`
    // must be an element of item.model->parts, not a copy, and a coarse model must list its parts
    // in the same order.
    const BakedModel::Part& drawn = model.parts[&part - item.model->parts.data()];
    Draw draw;
    draw.indexCount = drawn.IndexCountDownTo(smallestPixels * pixelMetres);
    // Leaving before Pose spares the stream a whole posed model for a part too small to see.
    if (draw.indexCount == 0) return draw;
    draw.mesh = item.firstBone ? &workshop_.streamMesh : &model.Mesh();
    // Pose appends the geometry of the whole model, so the part's own first index counts from
    // where that copy starts.
    draw.firstIndex = drawn.firstIndex + (item.firstBone ? Pose(item, model) : 0);
    draw.model = view.Relative(item.pose);
    // A mirroring pose has a negative determinant and reverses the winding of triangles, so the
    // other side has to be kept.
    if (!MaterialOf(item, part).doubleSided)
        draw.sides = glm::determinant(linear) < 0 ? gpu::Sides::Inside : gpu::Sides::Outside;
    return draw;
}

// With the default limit of infinity, views stay with the full model. Shadow passes ignore the
// limit and go by whether the item moves.
const BakedModel& SceneDrawer::Detail(const Stage::Item& item, float pixelMetres) const {
    // The weapon and arms in view are always near, and their shape is what the player looks at. What stands still
    // casts its shadow once, and as it is: a coarse round thing would shade the full one where it bulges out.
    const bool coarse = item.model->coarse && !overlayLayers.Contains(item.layer) &&
                        (casting_ ? !item.isStatic : pixelMetres > detail_.coarsePixelMetres);
    return coarse ? *item.model->coarse : *item.model;
}

/// Every shape follows one bone, so posing on the CPU, once for all passes, is cheaper than in the vertex program.
/// Each version of the model is posed when a pass first draws it.
std::uint32_t SceneDrawer::Pose(const Stage::Item& item, const BakedModel& model) {
    // The index remembered on the item points into the workshop's stream, so it holds only as long
    // as the stream keeps its contents.
    std::optional<std::uint32_t>& posed = &model == item.model ? item.posedIndex : item.posedCoarseIndex;
    if (posed) return *posed;
    gpu::Geometry& stream = workshop_.stream;
    const gpu::Geometry& rest = model.geometry;
    posed = stream.IndexCount();
    const auto first = static_cast<std::uint32_t>(stream.vertices.size());
    stream.indices.insert(stream.indices.end(), rest.indices.begin(), rest.indices.end());
    // Only the new indices are shifted: if the stream already held 300 vertices, index 5 becomes
    // 305.
    for (std::uint32_t& index : std::span(stream.indices).subspan(*posed)) index += first;
    stream.vertices.insert(stream.vertices.end(), rest.vertices.begin(), rest.vertices.end());

    const std::vector<std::uint16_t>& boneOf = model.boneOfVertex;
    // Walks through runs of vertices that share a bone, so each run computes its matrices once. A
    // bone that returns later just starts another run.
    for (std::size_t i = 0; i < boneOf.size();) {
        const std::uint16_t bone = boneOf[i];
        const Matrix4 pose = stage_->bones[*item.firstBone + bone];
        // Without its scale the matrix keeps a normal's length. Normals are signed bytes, and a
        // scale of 2 would push 127 to 254, out of their range.
        const glm::mat3 turn(Normalized(Vector3(pose[0])), Normalized(Vector3(pose[1])), Normalized(Vector3(pose[2])));
        for (; i < boneOf.size() && boneOf[i] == bone; ++i) {
            gpu::Vertex& vertex = stream.vertices[first + i];
            vertex.position = pose * Vector4(vertex.position, 1);
            vertex.normal = {glm::i8vec3(turn * Vector3(vertex.normal)), 0};
        }
    }
    return *posed;
}

void SceneDrawer::Dress(Draw& draw, const Material& material, bool nearLamps) const {
    // Blending is checked first, then the texture; only plain opaque materials get a program that
    // varies with shadow type and lamps.
    draw.program = material.blend != Blend::Opaque ? Program::LitBlended
                   : material.texture              ? Program::LitPicture
                                                   : OpaqueProgram(shadows_, nearLamps);
    gpu::DrawConstants& constants = draw.constants;
    constants.tint = Channels(material.color);
    constants.emission = Channels(material.emission);
    constants.unlit = material.unlit;
    constants.uvScale = material.tiling;
    // Wrapping the scroll keeps the offset small, so it does not lose precision as the time grows.
    constants.uvOffset = material.offset + glm::fract(material.scroll * Time::Now());
    // In order: test the far map, test the near map, additive blending, fog. AddModels later
    // clears the second for overlay layers.
    constants.options = {farShadows_ != nullptr, nearShadows_ != nullptr, material.blend == Blend::Additive,
                         material.fog};

    constexpr int kAnisotropy[] = {1, 4, 16};
    // Settings outside 0..2 are clamped, as they index the table: 0 gives no anisotropy, 1 gives 4
    // and 5 counts as 2, giving 16.
    const int filtering = ClampInt(settings_.anisotropicFiltering, 0, 2);
    const LightGrid* grid = stage_->staticWorld->Grid();
    draw.images[Draw::Picture] = {.image = &workshop_.white};
    if (material.texture) TextureCache::Bind(draw, *material.texture);
    draw.images[Draw::Second] = {.image = farShadows_ ? &farShadows_->Image() : &workshop_.noShadows, .nearest = true};
    draw.images[Draw::Third] = {.image = nearShadows_ ? &nearShadows_->Image() : &workshop_.noShadows, .nearest = true};
    draw.images[Draw::Volume] = {.image = grid ? &grid->Image() : &workshop_.openSky};
    draw.images[Draw::Surfaces] = {.image = &workshop_.surfaces,
                                   .repeat = true,
                                   .anisotropy = gpu::IsSoftwareDriver() ? 1 : kAnisotropy[filtering],
                                   .trilinear = filtering > 0};
}

/// Gives the draw the lamps that reach it, and of too many those that loom largest for the eye.
bool SceneDrawer::TakeLamps(Draw& draw, const Bounds& bounds, const Vector3& eye) const {
    // Zero marks a free slot.
    std::array<float, gpu::kLampsPerDraw> weights{};
    for (const Lamp& lamp : stage_->lamps) {
        // Also skips lamps with a range of 0, which would otherwise divide by zero below.
        if (DistanceTo(bounds, lamp.position) >= lamp.range) continue;
        // A light of length 3 with range 10 weighs 3 * 10 / 5 = 6 at 4 m from the eye, but 2 at 14
        // m.
        const float weight = Length(lamp.light) * lamp.range / (1 + Distance(lamp.position, eye));
        // The weakest slot gives way, and only to a stronger lamp. Among equals the first is
        // found, so slot 0 is filled before the others.
        const auto slot = std::ranges::min_element(weights) - weights.begin();
        if (weight <= weights[slot]) continue;
        weights[slot] = weight;
        draw.constants.lampPlaces[slot] = Vector4(lamp.position - eye, 1 / lamp.range);
        draw.constants.lampColors[slot] = Vector4(lamp.light, 0);
    }
    // Enough to tell whether any lamp was taken, since the first one goes into slot 0 and weights
    // only grow.
    return weights[0] > 0;
}

gpu::PassConstants SceneDrawer::Constants(const Viewpoint& view) const {
    const Atmosphere& air = stage_->atmosphere;
    gpu::PassConstants constants;
    // Negated to point towards the sun.
    constants.sunDirection = Vector4(-stage_->sun.direction, 0);
    constants.sunColor = Vector4(stage_->sun.light * kSunShare, 0);
    constants.skyAmbient = Vector4(LightOf(air.skyLight), 0);
    constants.groundAmbient = Vector4(LightOf(air.groundLight), 0);
    constants.horizon = Channels(air.horizon);
    constants.zenith = Channels(air.zenith);
    constants.cloudColor = Channels(air.cloudColor);
    constants.cloudCover = air.clouds;
    constants.cloudDrift = glm::fract(kCloudSpeed * Time::Now());
    constants.stars = air.stars;
    constants.fogStart = air.fogStart;
    // With a start of 20 and a distance of 100 the density is 0.732 / 80 = 0.00915, which reaches
    // the half-hidden depth at 100. A distance not beyond the start turns fog off instead of
    // dividing by zero or less.
    constants.fogDensity = air.fogDistance > air.fogStart ? kHalfFogDepth / (air.fogDistance - air.fogStart) : 0;
    constants.nearShadowIsComplete = nearShadowsComplete_;

    // Rows are relative to this view's eye, as the models are. The offset grows with the map's
    // pixels: at 0.05 m each it is 0.095 m for soft shadows and 0.0625 m for hard ones.
    const auto describe = [&](const ShadowMap* map, int index, std::array<Vector4, 3>& rows) {
        if (!map) return;
        rows = map->Rows(view.eye);
        constants.shadowSizes[index] = static_cast<float>(map->Image().Size().x);
        constants.shadowOffsets[index] =
            map->PixelMetres() * (shadows_ == ShadowType::Soft ? kSoftShadowOffset : kHardShadowOffset);
    };
    describe(farShadows_, 0, constants.farShadowRows);
    describe(nearShadows_, 1, constants.nearShadowRows);
    if (const LightGrid* grid = stage_->staticWorld->Grid()) grid->SetConstants(constants, view.eye);
    return constants;
}

// Valid frames run from 0 to kWarmUpFrames - 1. Dress reads the stage and shadow type, so Begin
// must come first.
void SceneDrawer::WarmUp(gpu::Pass& pass, int frame) const {
    const auto addInvisible = [&](Blend blend) -> Draw& {
        Material material;
        material.blend = blend;
        Draw& draw = pass.draws.emplace_back(workshop_.FullTarget(Program::Lit));
        Dress(draw, material, true);
        draw.depthTest = true;
        // A zero matrix collapses the shape to a point, so the draw uses its program without
        // covering a pixel.
        draw.model = Matrix4(0);
        return draw;
    };
    if (frame == 0) {
        addInvisible(Blend::Opaque);
        addInvisible(Blend::Alpha);
        Draw& effect = addInvisible(Blend::Alpha);
        effect.program = Program::Effect;
        effect.images[Draw::Picture] = {.image = &workshop_.effects};
        return;
    }
    // What shows a picture on a surface, such as the lens of a scope, is compiled for each proportion of the picture.
    Draw& picture = addInvisible(Blend::Opaque);
    picture.program = Program::LitPicture;
    // Frame 0 was spent on the general programs, hence the shift by one; at() throws for a frame
    // past the last proportion.
    picture.images[Draw::Picture] = {.image = &workshop_.proportions.at(frame - 1)};
}

}  // namespace engine
