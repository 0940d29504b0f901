#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

/// The basic solids that models are made of, each centred on the origin.
namespace engine::meshing {

/// Corner points and the convex faces between them. A face lists its corners so that
/// cross(second - first, third - first) points outwards.
struct Solid {
    std::vector<glm::vec3> points;
    std::vector<std::vector<std::uint32_t>> faces;
};

/// One horizontal cut through a lofted solid.
struct Section {
    float y = 0;
    glm::vec2 size{1};
    glm::vec2 offset{0};
};

Solid Box(glm::vec3 size, float bevel);
/// A ramp that rises towards +z.
Solid Wedge(glm::vec3 size);
/// Steps that rise towards +z.
Solid Stairs(glm::vec3 size, int steps);
/// Turns a profile of (radius, y) points about the y axis. Open ends are capped unless the profile is a loop.
Solid Lathe(std::span<const glm::vec2> profile, int sides);
Solid Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides);
Solid Tube(float outerRadius, float innerRadius, float height, int sides);
/// A sphere when the height is at most twice the radius.
Solid Capsule(float radius, float height, int sides);
Solid Dome(float radius, int sides);
Solid Torus(float radius, float thickness, int sides);
/// Gives an outline in the xy plane, which may be concave, a depth along z.
Solid Extrude(std::span<const glm::vec2> outline, float depth, float bevel);
/// Joins rectangles whose corners are cut off by the fraction `round` (0 square, 0.6 octagon). `fewerCorners` cuts
/// each end of the width to a point instead, which gives a hexagon.
Solid Loft(std::span<const Section> sections, float round, bool fewerCorners = false);
/// A faceted lump that roughly fills `size`; each seed gives another.
Solid Rock(glm::vec3 size, int seed);
/// A single face in the xy plane, seen from -z.
Solid Quad(glm::vec2 size);
Solid Disc(float radius, int sides);

}  // namespace engine::meshing
