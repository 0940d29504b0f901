/*
 * Turns a Shape into a Bullet collision shape. Boxes, spheres and capsules map directly, while a
 * mesh becomes a convex hull or, for fixed use, a scaled view of its shared triangle hierarchy.
 */
#include "engine/physics/world/bullet_shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/world/bullet_math.h"
#include "engine/physics/world/collision_mesh.h"

namespace engine::physics {

std::unique_ptr<btConvexShape> MakeConvexShape(const Shape& shape) {
    constexpr float HullMargin = 0.005f;
    if (shape.kind == Shape::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(shape.size));
    if (shape.kind == Shape::Kind::Round) {
        if (shape.size.y == 0.0f) return std::make_unique<btSphereShape>(shape.size.x);
        // Bullet wants the length between the cap centres, twice size.y: 1.0 for a radius of 0.5
        // and a height of 2.
        return std::make_unique<btCapsuleShape>(shape.size.x, 2.0f * shape.size.y);
    }
    // A mesh shape without a mesh still gets a tiny sphere, so the result is never null.
    if (!shape.mesh) return std::make_unique<btSphereShape>(HullMargin);
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off the bounds, which are worked out once after the last point.
    for (const Vector3& point : shape.mesh->HullPoints()) hull->addPoint(ToBullet(point * shape.size), false);
    hull->setMargin(HullMargin);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> MakeFixedShape(const Shape& shape) {
    if (!shape.mesh) return MakeConvexShape(shape);
    return std::make_unique<btScaledBvhTriangleMeshShape>(&shape.mesh->Hierarchy(), ToBullet(shape.size));
}

}  // namespace engine::physics
