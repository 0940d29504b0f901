/*
 * Cuts the polygons of a solid into triangles and gives each corner a shading normal. Points at
 * the same place are first merged and faces without area dropped; then each corner averages the
 * normals of the faces round its point that are within the smoothing angle of its own. Polygons do
 * not share corners, so a hard edge is simply two corners at one place with different normals.
 */
#include "engine/render/meshing/facets.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace engine::meshing {
namespace {

constexpr float kSamePoint = 1e-6f;

struct Polygon {
    std::vector<std::uint32_t> points;
    glm::vec3 normal{0};
};

/// For each point, the first point at the same place.
std::vector<std::uint32_t> Weld(const std::vector<glm::vec3>& points) {
    // Compares each point with the list from its start, so time grows with the square of the
    // count. A point matches itself at the latest, so the search cannot fail: places A, B, A give
    // 0, 1, 0.
    std::vector<std::uint32_t> first;
    first.reserve(points.size());
    for (const glm::vec3& point : points) {
        const auto same = std::ranges::find_if(points, [&](const glm::vec3& other) {
            return &other == &point || glm::dot(other - point, other - point) < kSamePoint * kSamePoint;
        });
        first.push_back(static_cast<std::uint32_t>(same - points.begin()));
    }
    return first;
}

std::vector<Polygon> PolygonsWithArea(const Solid& solid) {
    const std::vector<std::uint32_t> welded = Weld(solid.points);
    std::vector<Polygon> polygons;
    for (const auto& face : solid.faces) {
        Polygon polygon;
        for (std::uint32_t point : face) {
            // Corners that fall together count once: a four-sided face with two corners at a
            // cone's tip becomes a triangle.
            if (std::ranges::find(polygon.points, welded[point]) == polygon.points.end()) {
                polygon.points.push_back(welded[point]);
            }
        }
        // The cross products of the fan add up to a vector along the face's normal, twice its area
        // long. Fewer than three distinct points leave it at zero, and the face is dropped below.
        for (std::size_t i = 2; i < polygon.points.size(); ++i) {
            const glm::vec3 origin = solid.points[polygon.points[0]];
            polygon.normal +=
                glm::cross(solid.points[polygon.points[i - 1]] - origin, solid.points[polygon.points[i]] - origin);
        }
        if (glm::length(polygon.normal) < kSamePoint * kSamePoint) continue;
        polygon.normal = glm::normalize(polygon.normal);
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

}  // namespace

Facets MakeFacets(const Solid& solid, float smoothDegrees) {
    const std::vector<Polygon> polygons = PolygonsWithArea(solid);
    // Indexed by merged point, so faces find each other even where the solid repeats a point.
    // Without smoothing the lists stay empty and each corner takes its face's normal.
    std::vector<std::vector<glm::vec3>> normalsAround(solid.points.size());
    if (smoothDegrees > 0) {
        for (const Polygon& polygon : polygons) {
            for (std::uint32_t point : polygon.points) normalsAround[point].push_back(polygon.normal);
        }
    }

    const float smoothCosine = std::cos(glm::radians(smoothDegrees));
    Facets facets;
    for (const Polygon& polygon : polygons) {
        const auto first = static_cast<std::uint32_t>(facets.corners.size());
        for (std::uint32_t point : polygon.points) {
            glm::vec3 sum{0};
            for (const glm::vec3& normal : normalsAround[point]) {
                // At 40 degrees the limit is about 0.77: faces 30 degrees apart (0.87) blend, and
                // those of a box (0) do not. Each face counts the same, whatever its area.
                if (glm::dot(normal, polygon.normal) >= smoothCosine) sum += normal;
            }
            const glm::vec3 normal = sum == glm::vec3(0) ? polygon.normal : glm::normalize(sum);
            facets.corners.push_back({solid.points[point], normal, polygon.normal});
        }
        for (std::uint32_t i = 2; i < polygon.points.size(); ++i) {
            // A polygon of five corners starting at 10 gives 10 11 12, 10 12 13 and 10 13 14.
            facets.indices.insert(facets.indices.end(), {first, first + i - 1, first + i});
        }
    }
    return facets;
}

glm::vec2 Project(glm::vec3 position, glm::vec3 facing) {
    // Breaks the tie of faces at exactly 45 degrees, so that rounding does not decide it.
    constexpr float kBias = 1.01f;
    // A face halfway between up and sideways counts as a side, and one halfway between x and z
    // counts as z. Facing (0.707, 0.707, 0) fails the first test, as 0.707 is not above 0.714, and
    // passes the second.
    const glm::vec3 weight = glm::abs(facing);
    if (weight.y > kBias * std::max(weight.x, weight.z)) return {position.x, -position.z};
    if (weight.x > kBias * weight.z) return {facing.x > 0 ? position.z : -position.z, -position.y};
    return {facing.z > 0 ? -position.x : position.x, -position.y};
}

}  // namespace engine::meshing
