#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/joint.h"
#include "engine/physics/world/body.h"

namespace engine::physics {

/// The simulation's side of a Joint whose own body is dynamic.
class Link {
public:
    /// `connected` is null when the other end is kinematic or the world.
    Link(const Joint& joint, Body& own, Body* connected);

    btTypedConstraint& Simulated() { return *constraint_; }
    bool Joins(const Body& body) const { return &body == own_ || &body == connected_; }
    /// Moves the fixed end along with its kinematic body.
    void BeginStep();

private:
    Body* own_;
    Body* connected_;
    Ref<Rigidbody> holder_;
    btRigidBody fixedEnd_{0.0f, nullptr, nullptr};
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};

}  // namespace engine::physics
