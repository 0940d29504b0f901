#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/rigidbody.h"
#include "engine/physics/world/shape.h"

namespace engine::physics {

class PoseSmoother;

/// The colliders behind one object of the simulation, whose user pointer leads here.
struct Participant {
    static const Participant& Of(const btCollisionObject& object) {
        return *static_cast<const Participant*>(object.getUserPointer());
    }

    List<Ref<Collider>> colliders;
};

/// A collider that the simulation does not move: level geometry, a hit box, a controller.
class Fixture : public Participant {
public:
    Fixture(Collider& collider, const Shape& shape);

    /// False when the shape has another form now, and needs a new fixture.
    bool MoveTo(const Shape& shape);
    btCollisionObject& Simulated() { return object_; }

private:
    Shape shape_;
    std::unique_ptr<btCollisionShape> simulatedShape_;
    btCollisionObject object_;
};

/// The simulation's side of a dynamic Rigidbody. The component holds the state; it is copied in before each step and
/// out after it.
class Body : public Participant {
public:
    explicit Body(Rigidbody& rigidbody);

    Rigidbody& Owner() const { return rigidbody_; }
    btRigidBody& Simulated() { return *body_; }
    /// How many objects are above its own.
    int Depth() const { return depth_; }
    /// Whether the collider is still the part of the body that it was.
    bool Holds(const Collider& collider, const Shape& shape) const;
    bool IsAwake() const;

    void BeginStep(const Vector3& gravity);
    /// The move of the centre of mass in this step, when it is long enough to have skipped a wall.
    std::optional<Segment> LongMove() const;
    /// A sphere of this radius about the centre of mass is inside the body.
    float CoreRadius() const { return coreRadius_; }
    void NoteMove(PoseSmoother& smoother) const;
    void EndStep();

private:
    struct Part {
        /// Relative to the object's position and rotation.
        Shape shape;
        std::unique_ptr<btConvexShape> simulated;
    };

    Shape Relative(Shape shape) const;
    bool WasTeleported() const;
    void TakeObjectPose();

    Rigidbody& rigidbody_;
    std::vector<Part> parts_;
    btCompoundShape compound_{false};
    std::unique_ptr<btRigidBody> body_;
    Vector3 centerOfMass_;
    /// The object's pose as the body last knew it.
    Vector3 position_;
    Quaternion rotation_;
    /// The pose that it has stayed near of late.
    Vector3 restPosition_;
    Quaternion restRotation_;
    float coreRadius_ = Infinity;
    int depth_ = 0;
};

}  // namespace engine::physics
