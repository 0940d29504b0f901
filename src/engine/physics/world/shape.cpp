/*
 * Builds shapes in world space, finds their bounds and tests whether they overlap. A sweep narrows
 * a mesh down to nearby triangles, and each candidate then gets an exact test: distance to a core
 * segment for round shapes, Bullet's GJK for the others. The meaning of size depends on the kind:
 * half extents of a box, radius and half core length of a round shape, scale of a mesh.
 */
#include "engine/physics/world/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/world/bullet_math.h"
#include "engine/physics/world/bullet_shape.h"
#include "engine/physics/world/collision_mesh.h"

namespace engine::physics {
namespace {

constexpr float SmallestSize = 1e-3f;

// Half extents of the upright box around a turned one: (2, 1, 1) turned 90 degrees about z gives
// (1, 2, 1). Absolute values make it work for mirrored axes too.
Vector3 Reach(const glm::mat3& axes, const Vector3& halfExtents) {
    return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z;
}

glm::mat3 ScaledAxes(const Shape& shape) {
    const glm::mat3 axes = glm::mat3_cast(shape.rotation);
    return {axes[0] * shape.size.x, axes[1] * shape.size.y, axes[2] * shape.size.z};
}

bool Intersect(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), result)) {
        // The distance is measured between the shapes without their margins, so these are added
        // here. Once the bare shapes overlap, Distance returns false and the status below tells.
        return result.distance <= a.getMargin() + b.getMargin();
    }
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

// A round shape is everything within its radius of the core segment, so it touches whatever comes
// that close to the core.
bool RoundOverlaps(const Shape& round, const Shape& other) {
    struct {
        Segment core;
        float radius;
        bool touched = false;
    } test{round.Core(), round.size.x};
    other.ForEachSolid(Sweep::Of(round.WorldBounds()), [&test](const Solid& solid) {
        test.touched = test.touched || Nearest(solid, test.core).distance <= test.radius;
    });
    return test.touched;
}

}  // namespace

Sweep Sweep::Of(const Bounds& bounds) {
    return {(bounds.min + bounds.max) * 0.5f, (bounds.max - bounds.min) * 0.5f};
}

// Grows the box by the extents so that the sweep becomes a ray, then narrows the stretch of it
// that lies inside on each axis. From 0 along +x with extents 1, a box from 4 to 6 is entered at
// 3, so a length of 2 misses and 3 just touches.
bool Sweep::Touches(const Vector3& low, const Vector3& high) const {
    float entry = 0.0f, exit = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float toLow = low[axis] - extents[axis] - center[axis];
        const float toHigh = high[axis] + extents[axis] - center[axis];
        // Without movement on this axis a division by zero would follow. The start has to lie
        // within the box already.
        if (direction[axis] == 0.0f) {
            if (toLow > 0.0f || toHigh < 0.0f) return false;
            continue;
        }
        const float first = toLow / direction[axis], second = toHigh / direction[axis];
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    return entry <= exit;
}

Shape Shape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents) {
    return {Kind::Box, center, rotation, glm::max(glm::abs(halfExtents), SmallestSize)};
}

// The height includes both caps. One of at most twice the radius leaves a core length of 0, a
// sphere.
Shape Shape::Round(const Vector3& center, const Quaternion& rotation, float radius, float height) {
    radius = std::max(radius, SmallestSize);
    return {Kind::Round, center, rotation, {radius, std::max(height * 0.5f - radius, 0.0f), radius}};
}

Shape Shape::Capsule(const Segment& core, float radius) {
    const float length = Distance(core.a, core.b);
    // A core without length has no direction to turn towards, so it keeps the identity rotation.
    const Quaternion rotation = length > 0.0f ? FromToRotation(Axis::Up, core.b - core.a) : Quaternion(1, 0, 0, 0);
    return Round((core.a + core.b) * 0.5f, rotation, radius, length + 2.0f * radius);
}

Bounds Shape::WorldBounds() const {
    Vector3 center = position, reach(0.0f);
    if (kind == Kind::Round) {
        reach = glm::abs(rotation * Vector3(0.0f, size.y, 0.0f)) + size.x;
    } else if (kind == Kind::Box) {
        reach = Reach(glm::mat3_cast(rotation), size);
    } else if (mesh) {
        const glm::mat3 axes = ScaledAxes(*this);
        // The mesh need not be centred on its own origin.
        center += axes * mesh->LocalBounds().Center();
        reach = Reach(axes, mesh->LocalBounds().Size() * 0.5f);
    }
    return {center - reach, center + reach};
}

Segment Shape::Core() const {
    const Vector3 half = rotation * Vector3(0.0f, size.y, 0.0f);
    return {position - half, position + half};
}

Solid Shape::AsSolid() const {
    return kind == Kind::Round ? Solid::Round(Core(), size.x) : Solid::Box(position, glm::mat3_cast(rotation), size);
}

void Shape::ForEachSolid(const Sweep& sweep, const std::function<void(const Solid&)>& visit) const {
    if (kind != Kind::Mesh) return visit(AsSolid());
    if (!mesh) return;

    const struct {
        glm::mat3 axes;
        Vector3 origin;
        // An odd number of negative scales turns triangles inside out, so two corners are swapped
        // below: (-1, 1, 1) needs that, (-1, -1, 1) does not.
        bool mirrored;
        const std::function<void(const Solid&)>& visit;
    } world{ScaledAxes(*this), position, size.x * size.y * size.z < 0.0f, visit};

    // An endless ray is cut off behind the mesh, where numbers are still precise.
    const Bounds bounds = WorldBounds();
    // Also keeps an infinite length out of the product below, where a zero in the direction would
    // make it NaN.
    const float length = std::min(sweep.length, Distance(sweep.center, bounds.Center()) + Length(bounds.Size()));
    const glm::mat3 toLocal = glm::inverse(world.axes);
    const Vector3 from = toLocal * (sweep.center - position);
    // The direction is not normalised after the change to local space, so that the way keeps its
    // true extent under scaling. The small addition gives a thin ray some width in the search.
    mesh->ForEachTriangle(from, from + toLocal * sweep.direction * length, Reach(toLocal, sweep.extents + SmallestSize),
                          [&world](const Vector3& a, const Vector3& b, const Vector3& c) {
                              world.visit(Solid::Triangle(world.origin + world.axes * a,
                                                          world.origin + world.axes * (world.mirrored ? c : b),
                                                          world.origin + world.axes * (world.mirrored ? b : c)));
                          });
}

// Position and rotation are left out, so a shape that has only moved still has the same form.
bool Shape::HasFormOf(const Shape& other) const {
    return kind == other.kind && mesh == other.mesh && Distance(size, other.size) < SmallestSize;
}

// With solidMeshes a mesh counts as its filled convex hull. Otherwise `other` is only a surface,
// and a shape wholly inside it touches nothing.
bool Overlaps(const Shape& convex, const Shape& other, bool solidMeshes) {
    using Kind = Shape::Kind;
    const bool hull = solidMeshes && (convex.kind == Kind::Mesh || other.kind == Kind::Mesh);
    if (!hull && convex.kind == Kind::Round) return RoundOverlaps(convex, other);
    if (!hull && other.kind == Kind::Round) return RoundOverlaps(other, convex);

    const auto first = MakeConvexShape(convex);
    const btTransform pose = ToBullet(convex.position, convex.rotation);
    if (hull || other.kind != Kind::Mesh) {
        return Intersect(*first, pose, *MakeConvexShape(other), ToBullet(other.position, other.rotation));
    }
    bool touched = false;
    other.ForEachSolid(Sweep::Of(convex.WorldBounds()), [&](const Solid& solid) {
        btTriangleShape triangle(ToBullet(solid.a), ToBullet(solid.b), ToBullet(solid.c));
        // The corners are in world space already, hence the identity pose, and a margin would
        // thicken the triangle.
        triangle.setMargin(0.0f);
        touched = touched || Intersect(*first, pose, triangle, btTransform::getIdentity());
    });
    return touched;
}

}  // namespace engine::physics
