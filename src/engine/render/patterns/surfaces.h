#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string_view>

namespace engine::patterns {

/// A repeating pattern that multiplies a shape's colour; 1 leaves it as it is.
struct Surface {
    std::string_view name;
    float tileMetres;
    glm::vec3 (*shade)(glm::vec2 point);
};

/// The first is the plain surface.
std::span<const Surface> Surfaces();
std::optional<std::uint8_t> FindSurface(std::string_view name);

}  // namespace engine::patterns
