#include "engine/physics/world/link.h"

#include "engine/physics/world/bullet_math.h"

namespace engine::physics {
namespace {

/// The solver counts its three angular axes after the three linear ones.
constexpr int FirstAngularAxis = 3;

}  // namespace

Link::Link(const Joint& joint, Body& own, Body* connected)
    : own_(&own), connected_(connected), holder_(joint.ConnectedBody()) {
    BeginStep();
    btRigidBody& other = connected ? connected->Simulated() : fixedEnd_;
    const Vector3 pivot = joint.Self().TransformPoint(joint.anchor);
    const Quaternion turned = joint.Self().Rotation();
    const Quaternion rest = holder_ ? holder_->Self().Rotation() * joint.restRotation : turned;
    // The solver measures the turn of its first body against its second.
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(
        own.Simulated(), other, own.Simulated().getWorldTransform().inverseTimes(ToBullet(pivot, turned)),
        other.getWorldTransform().inverseTimes(ToBullet(pivot, rest)), RO_XYZ);

    for (int axis = 0; axis < 3; ++axis) {
        // A pose that starts beyond a limit widens it, so that the joint does not snap.
        const float angle = constraint_->getAngle(axis);
        constraint_->setLimit(FirstAngularAxis + axis, std::min(joint.low[axis] * DegreesToRadians, angle),
                              std::max(joint.high[axis] * DegreesToRadians, angle));
        constraint_->enableMotor(FirstAngularAxis + axis, joint.friction > 0.0f && joint.low[axis] < joint.high[axis]);
        constraint_->setMaxMotorForce(FirstAngularAxis + axis, joint.friction);
    }
}

void Link::BeginStep() {
    if (connected_ || !holder_) return;
    fixedEnd_.setCenterOfMassTransform(ToBullet(holder_->Self().Position(), holder_->Self().Rotation()));
}

}  // namespace engine::physics
