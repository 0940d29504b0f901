#include <algorithm>
#include <cmath>

#include "engine/physics/geometry/solid.h"

namespace engine::physics {
namespace {

constexpr float Parallel = 1e-9f;
/// A gap this small counts as contact.
constexpr float ContactGap = 1e-4f;
/// Motion that closes in on a surface more slowly than this runs along it.
constexpr float Grazing = 2e-4f;
/// Triangles are a little larger for rays, so that none slips through the seam between two.
constexpr float SeamOverlap = 1e-5f;
constexpr int MaxAdvances = 24;

std::optional<Touch> RayIntoBox(const Solid& box, const Vector3& origin, const Vector3& direction, float maxDistance) {
    const Vector3 start = (origin - box.a) * box.axes, along = direction * box.axes;
    float entry = -1.0f, exit = maxDistance;
    int entryAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < Parallel) {
            if (std::abs(start[axis]) > box.b[axis]) return std::nullopt;
            continue;
        }
        const float farFace = std::copysign(box.b[axis], along[axis]);
        const float toNearFace = (-farFace - start[axis]) / along[axis];
        exit = std::min(exit, (farFace - start[axis]) / along[axis]);
        if (toNearFace > entry) {
            entry = toNearFace;
            entryAxis = axis;
        }
    }
    if (entry < 0.0f || entry > exit) return std::nullopt;
    return Touch{origin + direction * entry, box.axes[entryAxis] * -std::copysign(1.0f, along[entryAxis]), entry};
}

std::optional<Touch> RayIntoTriangle(const Solid& triangle, const Vector3& origin, const Vector3& direction,
                                     float maxDistance) {
    const Vector3 ab = triangle.b - triangle.a, ac = triangle.c - triangle.a, start = origin - triangle.a;
    const Vector3 area = glm::cross(ab, ac);
    const float facing = -glm::dot(direction, area);
    if (facing < Parallel) return std::nullopt;
    const float distance = glm::dot(start, area) / facing;
    if (distance < 0.0f || distance > maxDistance) return std::nullopt;
    const Vector3 side = glm::cross(start, direction);
    const float u = glm::dot(ac, side) / facing, v = -glm::dot(ab, side) / facing;
    if (u < -SeamOverlap || v < -SeamOverlap || u + v > 1.0f + SeamOverlap) return std::nullopt;
    return Touch{origin + direction * distance, glm::normalize(area), distance};
}

}  // namespace

std::optional<Touch> CastRay(const Solid& solid, const Vector3& origin, const Vector3& direction, float maxDistance) {
    if (solid.kind == Solid::Kind::Box) return RayIntoBox(solid, origin, direction, maxDistance);
    if (solid.kind == Solid::Kind::Triangle) return RayIntoTriangle(solid, origin, direction, maxDistance);
    if (Nearest(solid, {origin, origin}).distance <= 0.0f) return std::nullopt;
    return CastCapsule(solid, {origin, origin}, 0.0f, direction, maxDistance);
}

// The gap between two convex shapes is a convex function of the distance travelled, so following its tangent to zero
// never overshoots, and a gap that has stopped shrinking never closes.
std::optional<Touch> CastCapsule(const Solid& solid, const Segment& core, float radius, const Vector3& direction,
                                 float maxDistance) {
    float travelled = 0.0f;
    for (int advance = 1;; ++advance) {
        const Touch nearest = Nearest(solid, core.Moved(direction * travelled));
        const float closing = -glm::dot(nearest.normal, direction);
        if (closing < Grazing) return std::nullopt;
        const float gap = nearest.distance - radius;
        if (gap <= ContactGap || advance == MaxAdvances) return Touch{nearest.point, nearest.normal, travelled};
        travelled += gap / closing;
        if (travelled > maxDistance) return std::nullopt;
    }
}

}  // namespace engine::physics
