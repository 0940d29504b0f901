#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace engine {

/// Which parts of the capsule touched something during a move.
struct CollisionFlags {
    bool below = false, sides = false, above = false;
};

/// One contact of a move, sent to OnControllerHit. The ground is reported last, and the edge of a stair with the
/// normal of its tread.
struct ControllerHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    Vector3 moveDirection;
};

/// An upright capsule that walks: it slides along walls, climbs ramps and steps and follows stairs down. It has no
/// gravity of its own. Its object's own colliders and light loose bodies do not block it. Set the object's position to
/// teleport it.
///
/// A controller that moves in physics steps is drawn between its last two positions, so its camera is smooth at any
/// frame rate. OnFrame and OnPhysicsStep always see the true position.
class CharacterController : public Collider {
public:
    static void Describe(Type<CharacterController>& type);

    /// Does nothing while disabled.
    CollisionFlags Move(const Vector3& motion);

    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return flags_.below; }
    CollisionFlags Flags() const { return flags_; }
    /// What the last move really covered, per second.
    const Vector3& Velocity() const { return velocity_; }

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    /// Under a low ceiling the capsule grows only as far as there is room, and the rest once there is more.
    void SetHeight(float height);

    physics::Shape WorldShape() const override;

    /// The steepest ground that can be walked up, in degrees.
    float slopeLimit = 45.0f;
    float stepOffset = 0.35f;
    /// The gap kept around the capsule.
    float skinWidth = 0.02f;

private:
    void OnEnable() override;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    /// The height that the capsule has found room for.
    float fittedHeight_ = Infinity;
    CollisionFlags flags_;
    Vector3 velocity_{0.0f};
    Vector3 lastPosition_{0.0f};
    std::optional<float> footing_;
};

}  // namespace engine
