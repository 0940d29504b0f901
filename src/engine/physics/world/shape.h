#pragma once

#include <functional>
#include <memory>

#include "engine/physics/geometry/solid.h"

namespace engine::physics {

class CollisionMesh;

/// The space that a box passes through on a straight move. With no length it is just the box.
struct Sweep {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};
    Vector3 direction = Axis::Up;
    float length = 0.0f;

    static Sweep Of(const Bounds& bounds);
    bool Touches(const Vector3& low, const Vector3& high) const;
};

/// A collider's geometry at one pose, with its scale applied.
struct Shape {
    enum class Kind { Box, Round, Mesh };

    static Shape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
    /// A capsule along the rotation's y axis; a sphere when `height` is no more than its diameter.
    static Shape Round(const Vector3& center, const Quaternion& rotation, float radius, float height);
    static Shape Capsule(const Segment& core, float radius);

    Bounds WorldBounds() const;
    /// For a box or a round shape.
    Solid AsSolid() const;
    Segment Core() const;
    /// Visits the convex pieces that the sweep may touch.
    void ForEachSolid(const Sweep& sweep, const std::function<void(const Solid&)>& visit) const;
    /// The same kind and size, wherever it is.
    bool HasFormOf(const Shape& other) const;

    Kind kind = Kind::Box;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// A box's half extents, a round shape's radius (x, z) and half its core (y), or a mesh's scale.
    Vector3 size{0.0f};
    /// Null for a mesh collider without triangles, which nothing touches.
    std::shared_ptr<CollisionMesh> mesh;
};

/// Whether two shapes share any space. A mesh counts as its surface, or with `solidMeshes` as its convex hull.
bool Overlaps(const Shape& convex, const Shape& other, bool solidMeshes);

}  // namespace engine::physics
