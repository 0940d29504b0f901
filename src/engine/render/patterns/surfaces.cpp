/*
 * Computes the repeating surface patterns that kSurfaces lists with their names and tile sizes;
 * Surfaces and FindSurface give access to that table. Each recipe turns a point of the tile, 0 to
 * 1 both ways, into a colour multiplier, built from noise, waves, Masonry and Patch. To repeat
 * without a seam, waves and cells must fit the tile a whole number of times, and patterns that
 * alternate need an even number.
 */
#include "engine/render/patterns/surfaces.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/patterns/noise.h"

// The numbers in these recipes were tuned by eye. Contrast stays low: shapes and light carry the picture.
namespace engine::patterns {
namespace {

using glm::smoothstep;
using glm::vec2;
using glm::vec3;

float Wave(float turns) {
    return std::sin(turns * glm::two_pi<float>());
}
// One random value for each of 128 x 128 squares, in [-0.5, 0.5).
float Grain(vec2 p, int seed) {
    return CellHash(glm::ivec2(p * 128.0f), glm::ivec2(128), seed) - 0.5f;
}
/// A crisp patch where `value` exceeds `level`.
float Patch(float value, float level) {
    return smoothstep(level - 0.015f, level + 0.015f, value);
}

/// Courses of blocks with dark joints and a lit upper edge; every other course is shifted by `stagger`.
float Masonry(vec2 p, glm::ivec2 count, float stagger, float joint, float variety, float jointShade) {
    vec2 scaled = p * vec2(count);
    // A staggered pattern needs an even number of courses, or the last and the first would be
    // shifted alike where tiles meet.
    scaled.x += stagger * static_cast<float>(static_cast<int>(scaled.y) % 2);
    const vec2 within = glm::fract(scaled);
    // Dividing by the count turns block units back into tile units, so joints are equally wide
    // both ways even when blocks are not square.
    const vec2 border = glm::min(within, 1.0f - within) / vec2(count);
    const float lit = 1 - smoothstep(joint, joint * 3, within.y / static_cast<float>(count.y));
    // The shift can push a block past the last column; CellHash wraps it, so both halves of a
    // block cut by the tile's edge share one shade. In Brick, x = 0.95 gives 5.25, which is cell 5
    // and wraps to 0.
    const float block = 1 + variety * (CellHash(glm::ivec2(scaled), count, 7) - 0.5f) + 0.06f * lit;
    return glm::mix(jointShade, block, smoothstep(joint * 0.5f, joint * 1.5f, std::min(border.x, border.y)));
}

vec3 Plain(vec2) {
    return vec3(1);
}
vec3 Concrete(vec2 p) {
    const float stains = Fractal(p, 4, 4, 1);
    // Just above 0.2 the stain adds 0.012 while the patch takes 0.025, which leaves a slightly
    // darker area with a crisp outline.
    return vec3(1 + 0.06f * stains - 0.025f * Patch(stains, 0.2f) + 0.03f * Grain(p, 2));
}
vec3 Slabs(vec2 p) {
    return Concrete(p) * Masonry(p, {2, 2}, 0, 0.003f, 0.07f, 0.76f);
}
vec3 Plaster(vec2 p) {
    const float wear = Fractal(p, 3, 5, 3);
    return vec3(1 + 0.035f * wear - 0.04f * Patch(wear, 0.32f) + 0.02f * Grain(p, 4));
}
vec3 Brick(vec2 p) {
    return vec3(Masonry(p, {5, 14}, 0.5f, 0.004f, 0.2f, 0.74f) + 0.06f * Fractal(p, 6, 3, 5));
}
vec3 Blocks(vec2 p) {
    return vec3(Masonry(p, {3, 6}, 0.5f, 0.004f, 0.13f, 0.76f) + 0.06f * Fractal(p, 8, 3, 6));
}
vec3 Tiles(vec2 p) {
    return vec3(Masonry(p, {4, 4}, 0, 0.004f, 0.08f, 0.78f) + 0.02f * Fractal(p, 4, 2, 7));
}
vec3 Shingles(vec2 p) {
    // The ramp runs over the same six courses as the masonry, from 0.88 to 1.08 down each shingle;
    // change both numbers together.
    return vec3(Masonry(p, {8, 6}, 0.5f, 0.004f, 0.16f, 0.74f) * (0.88f + 0.2f * glm::fract(p.y * 6)));
}
vec3 Cobble(vec2 p) {
    const Pebble stone = Pebbles(p, 8, 8);
    return vec3(glm::mix(0.8f, 1.02f + 0.14f * stone.shade, smoothstep(0.02f, 0.13f, stone.edge)));
}
vec3 Asphalt(vec2 p) {
    return vec3(1 + 0.08f * Fractal(p, 3, 4, 9) + 0.09f * Grain(p, 10));
}
vec3 Metal(vec2 p) {
    // Few bumps across and many down stretch the noise into fine streaks along x.
    return vec3(1 + 0.035f * Noise(p, {3, 90}, 11) + 0.05f * Fractal(p, 3, 3, 12));
}
vec3 Corrugated(vec2 p) {
    // Clamping the enlarged wave flattens its crests and troughs, with steep flanks between them.
    return vec3(0.98f + 0.1f * glm::clamp(1.6f * Wave(p.x * 8), -1.0f, 1.0f) + 0.06f * Noise(p, {14, 2}, 13));
}
vec3 Plate(vec2 p) {
    const glm::ivec2 cell(p * 8.0f);
    vec2 within = glm::fract(p * 8.0f) - 0.5f;
    // Mirroring every other cell turns its rib to the opposite diagonal.
    if ((cell.x + cell.y) % 2 == 0) within.x = -within.x;
    // An ellipse, long along one diagonal and thin across it: 1.14 on the rib, falling to 0.96
    // beside it.
    const float rib = glm::length(vec2((within.x + within.y) * 1.6f, (within.x - within.y) * 6));
    return Metal(p) * (1.14f - 0.18f * smoothstep(0.7f, 1.0f, rib));
}
vec3 Rust(vec2 p) {
    return Metal(p) * glm::mix(vec3(1), vec3(0.95f, 0.74f, 0.6f), Patch(Fractal(p, 4, 5, 14), 0.22f));
}
vec3 Wood(vec2 p) {
    return vec3(1 + 0.12f * Noise(p, {3, 36}, 15) + 0.07f * Noise(p, {6, 96}, 16));
}
vec3 Planks(vec2 p) {
    // One block across and ten down lays the planks along x, the way the streaks of Wood run.
    return Wood(p) * Masonry(p, {1, 10}, 0.4f, 0.003f, 0.16f, 0.64f);
}
vec3 Dirt(vec2 p) {
    const float damp = Fractal(p, 4, 4, 17);
    const float stones = Patch(Noise(p, {70, 70}, 18), 0.42f);
    return vec3(1 + 0.07f * damp - 0.04f * Patch(damp, 0.12f) + 0.09f * stones + 0.03f * Grain(p, 19));
}
vec3 Sand(vec2 p) {
    // The whole numbers 14 and 3 keep the slanted ripples repeating on both axes; the noise only
    // bends them.
    const float ripples = Wave(p.y * 14 + p.x * 3 + 2.2f * Fractal(p, 3, 2, 20));
    return vec3(1 + 0.016f * ripples + 0.045f * Fractal(p, 3, 3, 21) + 0.025f * Grain(p, 22));
}
vec3 Grass(vec2 p) {
    const float dry = Fractal(p, 4, 4, 23);
    // Adding to red and green but not blue turns dry areas yellowish.
    return vec3(1 + 0.1f * Noise(p, {100, 64}, 24)) + vec3(0.1f, 0.06f, 0) * (dry + 0.5f * Patch(dry, 0.1f));
}
vec3 Gravel(vec2 p) {
    const Pebble stone = Pebbles(p, 26, 25);
    return vec3(0.88f + 0.16f * smoothstep(0.0f, 0.3f, stone.edge) + 0.18f * stone.shade);
}
vec3 Rock(vec2 p) {
    return vec3(1 + 0.08f * Pebbles(p, 5, 26).shade + 0.07f * Noise(p, {2, 18}, 27) + 0.04f * Fractal(p, 16, 2, 28));
}
vec3 Snow(vec2 p) {
    return vec3(1) + vec3(0.05f, 0.04f, 0.015f) * Fractal(p, 4, 4, 29);
}
vec3 Water(vec2 p) {
    // The noise crosses zero along thin winding lines; those become the crests, fading out at 0.07
    // to either side.
    const float crest = 1 - smoothstep(0.0f, 0.07f, std::abs(Fractal(p, 7, 2, 30)));
    return vec3(1 + 0.1f * Fractal(p, 3, 2, 31)) + vec3(0.24f, 0.13f, 0.09f) * crest;
}
vec3 Fabric(vec2 p) {
    return vec3(1 + 0.035f * Wave(p.x * 40) * Wave(p.y * 40) + 0.06f * Fractal(p, 4, 2, 32));
}
vec3 Hazard(vec2 p) {
    return Concrete(p) * glm::mix(1.0f, 0.2f, smoothstep(-0.08f, 0.08f, Wave((p.x + p.y) * 2)));
}

// Each layer is painted over the ones before, so the order counts: dark covers middle, and middle
// covers light.
vec3 Blotches(vec2 p, vec3 light, vec3 middle, vec3 dark) {
    vec3 color = glm::mix(vec3(1), light, Patch(Fractal(p, 4, 3, 33), 0.14f));
    color = glm::mix(color, middle, Patch(Fractal(p, 5, 3, 37), 0.15f));
    return glm::mix(color, dark, Patch(Fractal(p, 6, 3, 41), 0.27f));
}
vec3 Camo(vec2 p) {
    return Blotches(p, vec3(1.25f), vec3(0.76f), vec3(0.52f));
}
vec3 Woodland(vec2 p) {
    return Blotches(p, {1.5f, 1.3f, 1.25f}, {1.0f, 0.68f, 0.66f}, vec3(0.42f));
}
vec3 Digital(vec2 p) {
    // Every point of a square samples the same corner, which gives 32 x 32 squares of one colour
    // each.
    return Camo(glm::floor(p * 32.0f) / 32.0f);
}
vec3 Tiger(vec2 p) {
    return vec3(1 - 0.72f * Patch(Wave(p.x * 6 + p.y + 1.6f * Fractal(p, 4, 3, 45)), 0.35f));
}
vec3 Carbon(vec2 p) {
    const glm::ivec2 cell(p * 16.0f);
    const vec2 within = glm::fract(p * 16.0f);
    // Neighbouring cells ramp from 0.7 to 1.3 along different axes, which reads as a weave.
    return vec3(0.7f + 0.6f * ((cell.x + cell.y) % 2 == 0 ? within.x : within.y));
}

// FindSurface returns positions in this table, so moving an entry changes its number, and the
// plain surface must stay first.
constexpr Surface kSurfaces[] = {
    {"plain", 1, Plain},      {"concrete", 4, Concrete}, {"slabs", 4, Slabs},          {"plaster", 4, Plaster},
    {"brick", 2, Brick},      {"blocks", 3, Blocks},     {"tiles", 2, Tiles},          {"shingles", 2, Shingles},
    {"cobble", 2.5f, Cobble}, {"asphalt", 4, Asphalt},   {"metal", 1.5f, Metal},       {"corrugated", 2, Corrugated},
    {"plate", 1, Plate},      {"rust", 3, Rust},         {"wood", 0.8f, Wood},         {"planks", 2, Planks},
    {"dirt", 6, Dirt},        {"sand", 6, Sand},         {"grass", 6, Grass},          {"gravel", 2.5f, Gravel},
    {"rock", 5, Rock},        {"snow", 6, Snow},         {"water", 8, Water},          {"fabric", 0.4f, Fabric},
    {"hazard", 1, Hazard},    {"camo", 0.5f, Camo},      {"woodland", 0.5f, Woodland}, {"digital", 0.4f, Digital},
    {"tiger", 0.4f, Tiger},   {"carbon", 0.12f, Carbon},
};

}  // namespace

std::span<const Surface> Surfaces() {
    return kSurfaces;
}

std::optional<std::uint8_t> FindSurface(std::string_view name) {
    // The 8-bit counter limits the table to 255 entries; with 256 the loop would never end for an
    // unknown name.
    for (std::uint8_t i = 0; i < std::size(kSurfaces); ++i) {
        if (kSurfaces[i].name == name) return i;
    }
    return std::nullopt;
}

}  // namespace engine::patterns
