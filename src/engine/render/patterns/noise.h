#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>

/// Repeatable noise for generated textures. Every function of a point repeats with period 1.
namespace engine::patterns {

/// A number in [0, 1) that depends on nothing but its arguments.
inline float Hash(int x, int y, int seed) {
    auto bits = static_cast<std::uint32_t>(x) * 0x8da6b343u + static_cast<std::uint32_t>(y) * 0xd8163841u +
                static_cast<std::uint32_t>(seed) * 0xcb1ab31fu + 0x9e3779b9u;
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

/// The hash of one cell of a grid that wraps round. The cell may lie up to one grid before the first.
inline float CellHash(glm::ivec2 cell, glm::ivec2 cells, int seed) {
    return Hash((cell.x + cells.x) % cells.x, (cell.y + cells.y) % cells.y, seed);
}

/// Smooth noise in [-0.5, 0.5] with the given number of bumps across and down.
inline float Noise(glm::vec2 point, glm::ivec2 cells, int seed) {
    const glm::vec2 scaled = point * glm::vec2(cells);
    const glm::ivec2 cell = glm::ivec2(scaled + glm::vec2(cells)) - cells;
    glm::vec2 blend = scaled - glm::vec2(cell);
    blend = blend * blend * (3.0f - 2.0f * blend);
    const auto at = [&](int x, int y) { return CellHash(cell + glm::ivec2(x, y), cells, seed); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y) - 0.5f;
}

/// Layers of noise, each twice as fine and half as strong as the last.
inline float Fractal(glm::vec2 point, int cells, int layers, int seed) {
    float sum = 0;
    float strength = 1;
    for (int layer = 0; layer < layers; ++layer, cells *= 2, strength /= 2) {
        sum += strength * Noise(point, glm::ivec2(cells), seed + layer);
    }
    return sum;
}

/// The irregular cell that a point lies in.
struct Pebble {
    float shade;  ///< In [-0.5, 0.5], the same all over the cell.
    float edge;   ///< 0 on the cell's border, growing inwards.
};

inline Pebble Pebbles(glm::vec2 point, int cells, int seed) {
    const glm::vec2 scaled = point * static_cast<float>(cells);
    const glm::ivec2 grid(cells);
    float nearest = 9, second = 9, shade = 0;
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 cell = glm::ivec2(scaled) + glm::ivec2(i % 3 - 1, i / 3 - 1);
        const float hash = CellHash(cell, grid, seed);
        const glm::vec2 offset = glm::vec2(cell) + 0.15f + 0.7f * glm::fract(hash * glm::vec2(61, 977)) - scaled;
        const float distance = glm::dot(offset, offset);
        second = std::min(second, std::max(distance, nearest));
        if (distance < nearest) {
            nearest = distance;
            shade = hash - 0.5f;
        }
    }
    return {shade, std::sqrt(second) - std::sqrt(nearest)};
}

}  // namespace engine::patterns
