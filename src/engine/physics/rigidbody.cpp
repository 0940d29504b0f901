/*
 * Keeps the motion state of a rigid body and turns forces into momentum. Some pushes change the
 * velocity at once; the others are gathered until physics::Body takes them at the start of the
 * next step. Changes to the mass, the centre of mass or the kinematic flag rebuild the simulated
 * body through Invalidate, whereas velocities and forces only wake it.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/world/physics_world.h"
#include "engine/physics/world/simulation.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

bool ActsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

}  // namespace

REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass_)
        .Field("kinematic", &Rigidbody::kinematic_)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("freezeRotation", &Rigidbody::freezeRotation)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Field("centerOfMass", &Rigidbody::centerOfMass_)
        .Field("velocity", &Rigidbody::velocity_, Transient);
}

void Rigidbody::OnDisable() {
    // A pooled projectile comes back at rest.
    velocity_ = angularVelocity_ = impulse_ = angularImpulse_ = {};
    sleeping_ = false;
    Invalidate();
}

void Rigidbody::Invalidate() {
    // Changing a template alters its fields but rebuilds nothing in the physics world.
    if (Self().IsTemplate()) return;
    physics::PhysicsWorld::Get().Bodies().Rebuild(*this);
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) collider->Invalidate();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // A real change in either direction clears the velocities and gathered forces, wakes the body
    // and rebuilds it, so a body that turns dynamic starts from rest.
    if (std::exchange(kinematic_, kinematic) != kinematic) OnDisable();
}

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN masses fail the comparison and leave the old mass, by which AddForce
    // divides.
    if (mass > 0.0f && std::exchange(mass_, mass) != mass) Invalidate();
}

void Rigidbody::SetCenterOfMass(const Vector3& center) {
    if (std::exchange(centerOfMass_, center) != center) Invalidate();
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (kinematic_ || !IsFinite(velocity)) return;
    velocity_ = velocity;
    if (velocity != Vector3(0.0f)) WakeUp();
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (kinematic_ || !IsFinite(angularVelocity)) return;
    // With a limit of 7, a request for (0, 10, 0) is stored as (0, 7, 0).
    angularVelocity_ = ClampLength(angularVelocity, maxAngularVelocity);
    if (angularVelocity != Vector3(0.0f)) WakeUp();
}

// Spin adds speed with the distance from the centre: (0, 0, 2) radians per second at an offset of
// (3, 0, 0) adds (0, 6, 0).
Vector3 Rigidbody::PointVelocity(const Vector3& worldPoint) const {
    return velocity_ + Cross(angularVelocity_, worldPoint - WorldCenterOfMass());
}

List<Ref<Collider>> Rigidbody::Colliders() const {
    List<Ref<Collider>> colliders = GetComponentsInChildren<Collider>();
    // The last condition drops colliders below this object that belong to another rigid body.
    colliders.RemoveAll([this](const Ref<Collider>& collider) {
        return !collider->IsActiveAndEnabled() || collider->IsTrigger() || !(collider->AttachedRigidbody() == this);
    });
    return colliders;
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    if (centerOfMass_) return Self().Position() + Self().Rotation() * *centerOfMass_;
    Vector3 weighted(0.0f);
    float total = 0.0f;
    // Weighs each collider by the volume of its unrotated bounds, so turning it does not change
    // its weight. Volumes of 1 at x = 0 and 3 at x = 4 put the centre at x = 3. The centre is read
    // before the rotation is reset, since resetting may shift it.
    for (const Ref<Collider>& collider : Colliders()) {
        physics::Shape upright = collider->WorldShape();
        const Vector3 center = upright.WorldBounds().Center();
        upright.rotation = {1, 0, 0, 0};
        const Vector3 size = upright.WorldBounds().Size();
        weighted += (center - Self().Position()) * (size.x * size.y * size.z);
        total += size.x * size.y * size.z;
    }
    return Self().Position() + (total > 0.0f ? weighted / total : Vector3(0.0f));
}

// For a force of 10 and a mass of 2, Impulse gives 10 and VelocityChange 20; Force and
// Acceleration give the same two numbers times the step length.
Vector3 Rigidbody::ImpulseOf(const Vector3& force, ForceMode mode) const {
    if (kinematic_ || !IsFinite(force)) return {};
    const bool perKilogram = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    return force * (perKilogram ? mass_ : 1.0f) * (ActsAtOnce(mode) ? 1.0f : Time::PhysicsStep);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    const Vector3 impulse = ImpulseOf(force, mode);
    if (impulse == Vector3(0.0f)) return;
    ActsAtOnce(mode) ? velocity_ += impulse / mass_ : impulse_ += impulse;
    WakeUp();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(Self().Rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    if (kinematic_) return;
    AddForce(force, mode);
    // The cross product is already an angular impulse, so it goes on as Impulse; passing `mode`
    // would apply the mass or the step length twice.
    AddTorque(Cross(worldPoint - WorldCenterOfMass(), ImpulseOf(force, mode)), ForceMode::Impulse);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (ImpulseOf(torque, mode) == Vector3(0.0f)) return;
    // These modes ignore the inertia and change the spin at once. The others, Impulse included,
    // wait for the step, where the inertia tensor is at hand.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        return SetAngularVelocity(angularVelocity_ + ImpulseOf(torque, mode) / mass_);
    }
    angularImpulse_ += ImpulseOf(torque, mode);
    WakeUp();
}

void Rigidbody::AddExplosionForce(float force, const Vector3& origin, float radius, ForceMode mode) {
    const Vector3 away = WorldCenterOfMass() - origin;
    // Fades linearly: at distance 4 with radius 10 the share is 0.6. A radius of zero or less
    // means full force at any distance.
    const float share = radius > 0.0f ? Clamp01(1.0f - Length(away) / radius) : 1.0f;
    AddForce((Length(away) > 0.0f ? Normalized(away) : Axis::Up) * force * share, mode);
}

void Rigidbody::Sleep() {
    // Gathered impulses must go too, or the next step would activate the body again.
    velocity_ = angularVelocity_ = impulse_ = angularImpulse_ = {};
    sleeping_ = true;
}

}  // namespace engine
