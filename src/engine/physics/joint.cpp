/*
 * Enabling a joint first makes its collider pass through the listed ones, then adds the joint to
 * the world's bodies; disabling removes it from them again.
 */
#include "engine/physics/joint.h"

#include "engine/physics/world/physics_world.h"
#include "engine/physics/world/simulation.h"

namespace engine {

REGISTER_COMPONENT(Joint);

void Joint::Describe(Type<Joint>& type) {
    type.Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("restRotation", &Joint::restRotation)
        .Field("low", &Joint::low)
        .Field("high", &Joint::high)
        .Field("friction", &Joint::friction)
        .Field("passesThrough", &Joint::passesThrough);
}

// The search starts at the parent, because the joint's own body sits on this object. A root object
// without `connectedBody` yields null.
Ref<Rigidbody> Joint::ConnectedBody() const {
    if (connectedBody || !Self().Parent()) return connectedBody;
    return Self().Parent()->GetComponentInParent<Rigidbody>();
}

void Joint::OnEnable() {
    const Ref<Collider> own = GetComponent<Collider>();
    for (const Ref<Collider>& other : passesThrough) {
        if (own && other) Physics::IgnoreCollision(*own, *other);
    }
    physics::PhysicsWorld::Get().Bodies().Add(*this);
}

void Joint::OnDisable() {
    physics::PhysicsWorld::Get().Bodies().Remove(*this);
}

}  // namespace engine
