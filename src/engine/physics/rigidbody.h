#pragma once

#include "engine/physics/collider.h"

namespace engine {

namespace physics {
class Body;
}

enum class ForceMode {
    /// Acts during the next physics step.
    Force,
    /// The same, whatever the mass.
    Acceleration,
    Impulse,
    VelocityChange,
};

/// A contact as one of its two sides sees it. It is sent to the collider's object and to its rigid body's.
struct Collision {
    /// The other side.
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<Collider> ownCollider;
    Vector3 point;
    /// Points away from the other side.
    Vector3 normal;
    /// The other side's velocity minus this side's, before they met.
    Vector3 relativeVelocity;
    Vector3 impulse;
};

/// Lets gravity, forces and contacts move an object, with the colliders at and below it as its shape. A kinematic or
/// disabled one is moved only through its object. Set the object's pose to teleport it. Fast bodies do not pass
/// through thin walls.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    /// Whether the simulation moves it now.
    bool IsDynamic() const { return !kinematic_ && IsActiveAndEnabled(); }
    float Mass() const { return mass_; }
    void SetMass(float mass);

    const Vector3& Velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity);
    /// In radians per second, in world space.
    const Vector3& AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& angularVelocity);
    Vector3 PointVelocity(const Vector3& worldPoint) const;

    /// The middle of the colliders, unless one was set.
    Vector3 WorldCenterOfMass() const;
    /// From the object's position, along its axes, unscaled.
    void SetCenterOfMass(const Vector3& center);

    // A kinematic body ignores all of these.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing at `radius`.
    void AddExplosionForce(float force, const Vector3& origin, float radius, ForceMode mode = ForceMode::Force);

    /// A body at rest falls asleep by itself and costs nothing until it is touched, pushed or moved.
    bool IsSleeping() const { return sleeping_; }
    void Sleep();
    void WakeUp() { sleeping_ = false; }

    /// The enabled, solid colliders that make up the body.
    List<Ref<Collider>> Colliders() const;
    void OnFieldsChanged() override { Invalidate(); }

    bool useGravity = true;
    bool freezeRotation = false;
    /// The share of speed lost per second.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7.0f;

private:
    friend class physics::Body;

    void OnEnable() override { Invalidate(); }
    void OnDisable() override;
    void Invalidate();
    /// What one physics step of it adds to the momentum.
    Vector3 ImpulseOf(const Vector3& force, ForceMode mode) const;

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool sleeping_ = false;
    std::optional<Vector3> centerOfMass_;
    Vector3 velocity_{0.0f}, angularVelocity_{0.0f};
    /// Gathered for the next physics step.
    Vector3 impulse_{0.0f}, angularImpulse_{0.0f};
};

}  // namespace engine
