#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine::physics {

struct Segment {
    Vector3 a{0.0f};
    Vector3 b{0.0f};

    Segment Moved(const Vector3& offset) const { return {a + offset, b + offset}; }
};

/// One convex piece of a collider in world space. Queries are solved exactly against these, because the margins of a
/// general solver show as jitter and wrong normals on the large flat boxes that maps are made of.
struct Solid {
    enum class Kind { Round, Box, Triangle };

    /// A sphere or a capsule: everything within `radius` of `core`.
    static Solid Round(const Segment& core, float radius);
    static Solid Box(const Vector3& center, const glm::mat3& axes, const Vector3& halfExtents);
    /// Its front is the side that `cross(b - a, c - a)` points to.
    static Solid Triangle(const Vector3& a, const Vector3& b, const Vector3& c);

    Kind kind = Kind::Round;
    /// The ends of a round core, the corners of a triangle, or the centre (`a`) and half extents (`b`) of a box.
    Vector3 a{0.0f}, b{0.0f}, c{0.0f};
    glm::mat3 axes{1.0f};
    float radius = 0.0f;
};

/// A place on a solid's surface, the direction away from the solid there, and how far off or how far along it is.
struct Touch {
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

/// The solid's nearest point to the segment. The distance is negative when the segment is inside; moving it that far
/// along the normal frees it.
Touch Nearest(const Solid& solid, const Segment& segment);

/// Where a ray enters the solid. A ray that starts inside, or behind a triangle, does not.
std::optional<Touch> CastRay(const Solid& solid, const Vector3& origin, const Vector3& direction, float maxDistance);

/// Where a capsule moving along `direction` first touches the solid. One that touches already and moves further in
/// does so at distance 0; one that moves along the surface or away from it does not.
std::optional<Touch> CastCapsule(const Solid& solid, const Segment& core, float radius, const Vector3& direction,
                                 float maxDistance);

}  // namespace engine::physics
