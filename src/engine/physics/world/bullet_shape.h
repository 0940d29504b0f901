#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>

#include "engine/physics/world/shape.h"

// The simulation's form of a shape, about the shape's own position and rotation.
namespace engine::physics {

/// A mesh becomes its convex hull.
std::unique_ptr<btConvexShape> MakeConvexShape(const Shape& shape);
/// For something that the simulation does not move. The shape's mesh must outlive the result.
std::unique_ptr<btCollisionShape> MakeFixedShape(const Shape& shape);

}  // namespace engine::physics
