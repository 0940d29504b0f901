#pragma once

#include "engine/physics/rigidbody.h"

namespace engine {

/// Pins the rigid body of its object to another at one point and limits how far it turns: a hinge when only one axis
/// has a range, a shoulder or a neck when all have. The two do not collide. It takes hold, at their poses of that
/// moment, when its own body stops being kinematic.
class Joint : public Component {
public:
    static void Describe(Type<Joint>& type);

    /// `connectedBody`, or else the nearest rigid body above this object. With none, the joint holds on to the world.
    Ref<Rigidbody> ConnectedBody() const;

    Ref<Rigidbody> connectedBody;
    /// In this object's space.
    Vector3 anchor{0.0f};
    /// The turn against the connected body at which all three angles are zero.
    Quaternion restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// The range about each axis, in degrees. That about y must stay within 85 either way.
    Vector3 low{0.0f}, high{0.0f};
    /// The torque that it takes to turn the joint.
    float friction = 0.0f;
    /// More colliders that this object's own does not collide with, such as the thighs for a torso.
    List<Ref<Collider>> passesThrough;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
