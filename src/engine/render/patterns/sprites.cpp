/*
 * Computes the look of effect sprites and clouds point by point, with no stored state, so the same
 * input gives the same result. EffectShade picks a recipe by shape and returns brightness in x and
 * opacity in y; most recipes leave brightness at 1 and shape the opacity alone. Distances from the
 * centre or an axis become soft masks through Within, while Ragged and Spikes vary the limit
 * around the circle.
 */
#include "engine/render/patterns/sprites.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/patterns/noise.h"

// The numbers in these recipes were tuned by eye.
namespace engine::patterns {
namespace {

using glm::vec2;

/// 1 below `edge`, falling to 0 over `softness`.
float Within(float value, float edge, float softness = 0.04f) {
    // The fade lies inside the edge: with edge 1 and softness 0.08 the result is 1 up to 0.92 and
    // 0 from 1 on.
    return 1 - glm::smoothstep(edge - softness, edge, value);
}
// The direction of a point as 0 to 1 round the circle: 0.5 along +x, with the jump between 1 and 0
// along -x.
float Turn(vec2 p) {
    return std::atan2(p.y, p.x) / glm::two_pi<float>() + 0.5f;
}
// The noise wraps after `bumps` cells, so the outline closes without a step where Turn jumps.
float Ragged(vec2 p, int bumps, int seed) {
    return Noise({Turn(p), 0}, {bumps, 1}, seed);
}
// 1 on each spike and 0 midway between two; `count` must be whole, or the spikes break at the jump
// in Turn.
float Spikes(vec2 p, float count) {
    return std::abs(2 * glm::fract(Turn(p) * count) - 1);
}

/// A heap of round lobes, each lit from above.
vec2 Puff(vec2 p) {
    constexpr int kLobes = 7;
    vec2 result{0.85f, Within(glm::length(p), 0.7f, 0.3f)};
    for (int lobe = 0; lobe < kLobes; ++lobe) {
        const float angle = glm::two_pi<float>() * (static_cast<float>(lobe) + 0.5f * Hash(lobe, 0, 1)) / kLobes;
        const float radius = 0.42f + 0.16f * Hash(lobe, 1, 1);
        // The centre sits at 0.95 minus the radius, so every lobe, large or small, reaches out to
        // 0.95 and stays inside the sprite.
        const vec2 offset = (p - (0.95f - radius) * vec2(std::cos(angle), std::sin(angle))) / radius;
        const float cover = Within(glm::length(offset), 1, 0.45f);
        result = {glm::mix(result.x, 0.92f + 0.12f * offset.y, cover), result.y + cover * (1 - result.y)};
    }
    return result;
}

// The farthest drop reaches 0.83 + 0.13 = 0.96, so none is cut off by the sprite's border.
float Splat(vec2 p) {
    float cover = Within(glm::length(p), 0.46f + 0.3f * Ragged(p, 11, 4));
    for (int drop = 0; drop < 9; ++drop) {
        const float angle = glm::two_pi<float>() * Hash(drop, 0, 5);
        const vec2 centre = (0.55f + 0.28f * Hash(drop, 1, 5)) * vec2(std::cos(angle), std::sin(angle));
        cover = std::max(cover, Within(glm::distance(p, centre), 0.06f + 0.07f * Hash(drop, 2, 5)));
    }
    return cover;
}

}  // namespace

vec2 EffectShade(EffectShape shape, vec2 p) {
    const float r = glm::length(p);
    const float glow = std::pow(std::max(1 - r, 0.0f), 2.0f);
    switch (shape) {
        case EffectShape::Soft:
            return {1, std::pow(Within(r, 1, 1), 1.5f)};
        case EffectShape::Disc:
            return {1, Within(r, 1)};
        case EffectShape::Square:
            return {1, 1};
        case EffectShape::Ring:
            // Rises from 0 at 0.57 to full at 0.92, then drops to 0 at 1.
            return {1, Within(r, 1, 0.08f) * (1 - Within(r, 0.92f, 0.35f))};
        case EffectShape::Puff:
            return Puff(p);
        case EffectShape::Spark:
            return {1, Within(r, 1, 0.6f) * (0.65f + 0.35f * p.x)};
        case EffectShape::Flash: {
            const float reach = 0.3f + std::pow(Spikes(p, 6), 2.2f) * (0.55f + 0.3f * Ragged(p, 6, 2));
            return {1, std::min(Within(r, reach, 0.22f) + glow, 1.0f)};
        }
        case EffectShape::Flame: {
            const float along = p.x * 0.5f + 0.5f;
            // Widest, at about 0.82, where x is near -0.4, and pointed towards +x. The clamps keep
            // negative bases out of the root and the power.
            const float halfWidth = 2.3f * std::sqrt(std::max(along, 0.0f)) * std::pow(std::max(1 - along, 0.0f), 1.2f);
            return {1, Within(std::abs(p.y), halfWidth, 0.4f)};
        }
        case EffectShape::Chip:
            return {p.x + p.y > 0 ? 1 : 0.72f,
                    Within(std::max({p.x + 0.4f * p.y, p.y - 0.7f * p.x, -p.y - 0.5f * p.x, 0.5f * p.x - 1.3f * p.y}),
                           0.5f)};
        case EffectShape::Beam:
            return {1, Within(std::abs(p.y), 1, 0.85f)};
        case EffectShape::Hole: {
            const float pit = Within(r, 0.36f + 0.08f * Ragged(p, 7, 3), 0.08f);
            return {1 - 0.7f * pit, std::max(pit, 0.55f * Within(r, 0.72f + 0.45f * Ragged(p, 13, 6), 0.2f))};
        }
        case EffectShape::Crack:
            // The seventh power thins the spikes to narrow cracks; the longest ends just short of
            // 1.
            return {1, Within(r, 0.22f + std::pow(Spikes(p, 7), 7.0f) * (0.6f + 0.35f * Ragged(p, 7, 7)), 0.08f)};
        case EffectShape::Splat:
            return {1, Splat(p)};
        case EffectShape::Scorch:
            return {1, Within(r, 0.85f + 0.28f * Ragged(p, 23, 8), 0.65f)};
    }
    return {};
}

vec2 CloudShade(vec2 point) {
    // The shifted sample below can pass 1, and fract brings it back into the range that repeats.
    const auto density = [](vec2 p) { return 0.5f + 0.6f * Fractal(glm::fract(p), 6, 5, 60); };
    const float here = density(point);
    // Light comes from comparing with a neighbour: where that one is thinner, this point is
    // brighter. Density above 0.62 darkens the thick parts.
    return {here, 0.8f + 3.5f * (here - density(point + vec2(0.012f, 0.008f))) - 1.6f * std::max(here - 0.62f, 0.0f)};
}

}  // namespace engine::patterns
