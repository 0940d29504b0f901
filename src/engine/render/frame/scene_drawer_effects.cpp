/*
 * Turns the stage's billboards and bands into quads in the shared stream and adds them to a pass
 * as a single draw. AddEffects filters by layer and visibility, sorts the billboards from far to
 * near, and has an EffectWriter append them, with the bands last. Quads are turned towards one
 * viewpoint and stored relative to its eye, so each view writes its own. Colour, light and fading
 * are settled per vertex on the CPU.
 */
#include "engine/render/frame/scene_drawer.h"
#include "engine/render/frame/static_world.h"

namespace engine {
namespace {

/// Writes effects into the frame's stream, turned towards one viewpoint.
class EffectWriter {
public:
    EffectWriter(gpu::Geometry& stream, const Stage& stage, const Viewpoint& view, int lines)
        : stream_(stream), stage_(stage), view_(view), lines_(lines) {}

    // Builds the quad from two half edges, `along` for the picture's u and `across` for its v.
    void Add(const Stage::Billboard& billboard) {
        constexpr float kUpright = 90;
        constexpr float kBulge = 0.7f;
        const float half = billboard.size / 2;
        Vector3 along, across;
        if (billboard.facing == ParticleFacing::Velocity) {
            // Stretches the quad by the length of the direction: size 0.2 and a direction 1 long
            // give a half edge of 0.1 + 0.5, so it is 1.2 long and 0.2 wide. The billboard's angle
            // plays no part here.
            along = Normalized(billboard.direction) * half + billboard.direction / 2.0f;
            across = Sideways(billboard.position, billboard.direction) * half;
        } else {
            const Quaternion plane =
                billboard.facing == ParticleFacing::Camera ? view_.rotation : LookRotation(billboard.direction);
            // Flames ignore their own angle; the fixed quarter turn makes the picture's u run up
            // the plane.
            const Quaternion turned =
                plane *
                AngleAxis(billboard.look.shape == EffectShape::Flame ? kUpright : billboard.angle, Axis::Forward);
            along = turned * Axis::Right * half;
            across = turned * Axis::Up * half;
        }
        Vector3 at = billboard.position;
        // Light and fading are taken at the true position, before the quad is pulled towards the
        // eye.
        const gpu::Vertex lit = Lit(billboard.look, Faded(billboard), at);
        if (billboard.facing == ParticleFacing::Camera && !view_.orthographic) {
            // Drawn at the front of the ball that it stands for, at the same apparent size, it cuts less into walls.
            const float nearer = std::max(1 - half * kBulge / Distance(at, view_.eye), 0.5f);
            at = glm::mix(view_.eye, at, nearer);
            along *= nearer;
            across *= nearer;
        }
        const EffectShape shape = billboard.look.shape;
        stream_.AddQuad(
            {Corner(lit, shape, at - along + across, {0, 0}), Corner(lit, shape, at + along + across, {1, 0}),
             Corner(lit, shape, at + along - across, {1, 1}), Corner(lit, shape, at - along - across, {0, 1})});
    }

    void Add(const Stage::Band& band) {
        const auto edges = [&](const Stage::Band::End& end) {
            // A band thinner than this would break up into dots, so it fades instead.
            constexpr float kThinnestPixels = 2;
            const float width =
                std::max(end.width, kThinnestPixels * view_.PixelSizeAt(Distance(end.position, view_.eye), lines_));
            // The root softens the fading: a band at a quarter of the least width keeps half its
            // alpha.
            const gpu::Vertex lit =
                Lit(band.look, end.color.WithAlpha(end.color.a * std::sqrt(Clamp01(end.width / width))), end.position);
            const Vector3 across = Sideways(end.position, end.heading) * (width / 2);
            // Both ends use the middle of the picture's u, so only its profile across the band
            // shows.
            return std::pair(Corner(lit, band.look.shape, end.position + across, {0.5f, 0}),
                             Corner(lit, band.look.shape, end.position - across, {0.5f, 1}));
        };
        const auto from = edges(band.from), to = edges(band.to);
        stream_.AddQuad({from.first, to.first, to.second, from.second});
    }

private:
    /// A puff right at the eye would cover the whole view, so one that would fill more than a quarter of the view's
    /// height fades, and is gone at half of it.
    Color Faded(const Stage::Billboard& billboard) const {
        // A puff 375 pixels high in a view of 1000 lines has a share of 0.375 and keeps (0.5 -
        // 0.375) / 0.25, half its alpha.
        constexpr float kFadesFrom = 0.25f, kGoneAt = 0.5f;
        if (billboard.facing != ParticleFacing::Camera || view_.orthographic) return billboard.color;
        const float pixels =
            billboard.size / view_.PixelSizeAt(std::max(Distance(billboard.position, view_.eye), 0.01f), lines_);
        const float share = pixels / static_cast<float>(lines_);
        return billboard.color.WithAlpha(billboard.color.a * Clamp01((kGoneAt - share) / (kGoneAt - kFadesFrom)));
    }

    // Square to both the heading and the line of sight, so a strip shows the eye its broad side.
    Vector3 Sideways(const Vector3& position, const Vector3& heading) const {
        return Normalized(Cross(Normalized(heading), view_.orthographic ? view_.Forward() : position - view_.eye));
    }

    /// What covers its background takes the average light of the place.
    gpu::Vertex Lit(const Stage::Look& look, const Color& color, const Vector3& position) const {
        constexpr float kSunShare = 0.6f;
        constexpr float kGlowsFrom = 0.15f;
        const LightGrid* grid = stage_.staticWorld->Grid();
        // Without a grid a place counts as fully open to the sky and free of lamp light.
        const Vector4 around = grid ? Vector4(grid->At(position)) / 255.0f : Vector4(0, 0, 0, 1);
        // The grid's alpha scales the sky once and the sun twice: at 0.5 half the sky's light
        // remains, but only 0.6 * 0.25 = 0.15 of the sun's. The stored colours are squared before
        // they are added, and the root below is taken of the sum.
        const Vector3 light =
            (LightOf(stage_.atmosphere.skyLight) + stage_.sun.light * (kSunShare * around.a)) * around.a +
            Vector3(around * around) * 3.0f;
        // Glowing effects ignore the surrounding light: from an additive share of 0.15 they keep
        // their own colour, and at 0.075 they are halfway there.
        const Vector3 shade = glm::mix(glm::sqrt(light), Vector3(1), Clamp01(look.additive / kGlowsFrom));
        gpu::Vertex vertex;
        // The added 0.5 rounds to the nearest byte value, and clamping first keeps the result
        // below 256.
        vertex.color = glm::clamp(Channels(color) * Vector4(shade, 1), 0.0f, 1.0f) * 255.0f + 0.5f;
        vertex.finish.x = static_cast<std::uint8_t>(Clamp01(look.additive) * 255);
        return vertex;
    }

    // Takes the vertex by value, so one lit vertex serves all corners. The shape's number picks a
    // cell row by row, and the margin keeps sampling away from neighbouring cells.
    gpu::Vertex Corner(gpu::Vertex vertex, EffectShape shape, const Vector3& position, const Vector2& uv) const {
        const int cell = static_cast<int>(shape);
        const Vector2 origin(cell % Workshop::kEffectCells, cell / Workshop::kEffectCells);
        vertex.position = position - view_.eye;
        vertex.uv =
            (origin + Workshop::kEffectMargin + uv * (1 - 2 * Workshop::kEffectMargin)) / float{Workshop::kEffectCells};
        return vertex;
    }

    gpu::Geometry& stream_;
    const Stage& stage_;
    const Viewpoint& view_;
    int lines_;
};

}  // namespace

void SceneDrawer::AddEffects(gpu::Pass& pass, const Viewpoint& view) {
    billboards_.clear();
    for (const Stage::Billboard& billboard : stage_->billboards) {
        // Generous enough to hold the quad however it is turned or stretched.
        const float reach = billboard.size + Length(billboard.direction);
        if (billboard.color.a <= 0 || !view.layers.Contains(billboard.look.layer) ||
            !view.Sees({billboard.position - reach, billboard.position + reach})) {
            continue;
        }
        // Negated distances sort the farthest first, as blending needs. Marks on surfaces precede
        // everything else, so that puffs in front cover them. Ties fall back to the billboard's
        // address.
        billboards_.emplace_back(billboard.onSurface ? -Infinity : -Distance(billboard.position, view.eye), &billboard);
    }
    std::ranges::sort(billboards_);

    // Taken before writing, because the stream also holds posed models. Nothing else may write to
    // it until the draw is made.
    const std::uint32_t first = workshop_.stream.IndexCount();
    EffectWriter writer(workshop_.stream, *stage_, view, pass.viewport.w);
    for (const auto& [order, billboard] : billboards_) writer.Add(*billboard);
    // Bands are not sorted or tested against the view's bounds; only their layer counts.
    for (const Stage::Band& band : stage_->bands) {
        if (view.layers.Contains(band.look.layer)) writer.Add(band);
    }
    if (workshop_.stream.IndexCount() == first) return;
    gpu::Draw& draw = pass.draws.emplace_back(workshop_.Streamed(gpu::Program::Effect, first));
    draw.images[gpu::Draw::Picture] = {.image = &workshop_.effects};
}

}  // namespace engine
