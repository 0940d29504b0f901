/*
 * Mirrors colliders and rigid bodies as Bullet objects. A Fixture stands for one collider that the
 * solver does not move, while a Body joins all colliders of a Rigidbody into one compound shape.
 * BeginStep carries the component's state into Bullet, LongMove reports a long move once the
 * solver has run, and EndStep copies the result back. Bullet places a body by its centre of mass
 * and the engine by its object's position, so poses are shifted by `centerOfMass_` on the way in
 * and out.
 */
#include "engine/physics/world/body.h"

#include "engine/physics/world/bullet_math.h"
#include "engine/physics/world/bullet_shape.h"
#include "engine/physics/world/pose_smoother.h"
#include "engine/scene/time.h"

namespace engine::physics {
namespace {

/// A body that stays this near one pose for a while falls asleep. Its speed would not tell: jointed limbs tremble.
constexpr float RestingDistance = 0.03f, RestingDegrees = 12.0f;
/// Very thin parts would spin up faster than the solver can follow. Per kilogram.
constexpr float LeastInertia = 2e-3f;
/// The core is smaller than the body, so that a body stopped by its core is in contact.
constexpr float CoreShare = 0.8f;

bool SamePose(const Vector3& positionA, const Quaternion& rotationA, const Vector3& positionB,
              const Quaternion& rotationB) {
    constexpr float Tolerance = 1e-3f;
    const Quaternion turn = glm::conjugate(rotationA) * rotationB;
    // The vector part's length is the sine of half the angle, so the tolerance is about 0.11
    // degrees. A quaternion and its negative count as the same rotation.
    return Distance(positionA, positionB) < Tolerance && Length(Vector3(turn.x, turn.y, turn.z)) < Tolerance;
}

void TakeSurface(btCollisionObject& object, const Collider& collider) {
    object.setFriction(collider.Friction());
    object.setRestitution(collider.Bounciness());
}

}  // namespace

Fixture::Fixture(Collider& collider, const Shape& shape)
    : Participant{{collider}}, shape_(shape), simulatedShape_(MakeFixedShape(shape)) {
    // Participant::Of casts the void pointer straight back to Participant, so it must be stored as
    // exactly that type.
    object_.setUserPointer(static_cast<Participant*>(this));
    object_.setCollisionShape(simulatedShape_.get());
    object_.forceActivationState(ISLAND_SLEEPING);
    TakeSurface(object_, collider);
    MoveTo(shape);
}

// Takes the new pose in either case, but compares the form with the one that the fixture was built
// from.
bool Fixture::MoveTo(const Shape& shape) {
    object_.setWorldTransform(ToBullet(shape.position, shape.rotation));
    return shape.HasFormOf(shape_);
}

Body::Body(Rigidbody& rigidbody) : Participant{rigidbody.Colliders()}, rigidbody_(rigidbody) {
    const Object& object = rigidbody.Self();
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) ++depth_;
    centerOfMass_ = Inverse(object.Rotation()) * (rigidbody.WorldCenterOfMass() - object.Position());

    for (const Ref<Collider>& collider : colliders) {
        const Shape shape = Relative(collider->WorldShape());
        // Parts stay in the order of `colliders`, since Holds uses one index for both. They also
        // own the convex shapes, to which the compound only points.
        parts_.push_back({shape, MakeConvexShape(shape)});
        // Bullet turns a body about the compound's origin, so the parts are shifted to put the
        // centre of mass there.
        compound_.addChildShape(ToBullet(shape.position - centerOfMass_, shape.rotation),
                                parts_.back().simulated.get());
        const Vector3 half = shape.WorldBounds().Size() * 0.5f;
        // A box is measured by its own size, because the bounds of a turned box are larger than
        // its thickness. A size of (0.5, 0.1, 0.5) gives a core radius of 0.08, and the smallest
        // part decides.
        const Vector3 inner = shape.kind == Shape::Kind::Box ? shape.size : half;
        const float radius = shape.kind == Shape::Kind::Round ? shape.size.x : std::min({inner.x, inner.y, inner.z});
        coreRadius_ = std::min(coreRadius_, radius * CoreShare);
    }

    // Bullet treats a mass of zero as a static body.
    const float mass = std::max(rigidbody.Mass(), 1e-3f);
    btVector3 inertia(mass, mass, mass);
    if (!parts_.empty()) compound_.calculateLocalInertia(mass, inertia);
    // Raises each axis separately: at a mass of 2, no axis has an inertia below 0.004.
    inertia.setMax(btVector3(1, 1, 1) * mass * LeastInertia);
    body_ = std::make_unique<btRigidBody>(mass, nullptr, &compound_, inertia);
    body_->setUserPointer(static_cast<Participant*>(this));
    // BeginStep sets gravity for each body, as `useGravity` may turn it off.
    body_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    // At these thresholds any speed counts as slow, so Bullet's sleep timer keeps running until
    // EndStep resets it.
    body_->setSleepingThresholds(Infinity, Infinity);
    // The compound has a single surface, so the first collider's friction and bounciness apply to
    // the whole body.
    if (!colliders.empty()) TakeSurface(*body_, *colliders.front());
    TakeObjectPose();
}

Shape Body::Relative(Shape shape) const {
    const Quaternion toBody = Inverse(rigidbody_.Self().Rotation());
    shape.position = toBody * (shape.position - rigidbody_.Self().Position());
    shape.rotation = toBody * shape.rotation;
    return shape;
}

bool Body::Holds(const Collider& collider, const Shape& shape) const {
    const int index = colliders.FindIndex([&](const Ref<Collider>& own) { return own == &collider; });
    if (index < 0) return false;
    // Compared relative to the object, a collider that merely travels with its body still matches.
    const Shape &was = parts_[index].shape, now = Relative(shape);
    return now.HasFormOf(was) && SamePose(now.position, now.rotation, was.position, was.rotation);
}

// Any pose other than the one last exchanged with Bullet counts as a teleport, whoever set it.
bool Body::WasTeleported() const {
    return !SamePose(rigidbody_.Self().Position(), rigidbody_.Self().Rotation(), position_, rotation_);
}

bool Body::IsAwake() const {
    return !rigidbody_.sleeping_ || WasTeleported();
}

void Body::TakeObjectPose() {
    position_ = rigidbody_.Self().Position();
    rotation_ = rigidbody_.Self().Rotation();
    // An unturned object at (0, 1, 0) with its centre of mass at (0, 0.5, 0) puts the Bullet body
    // at (0, 1.5, 0).
    body_->setCenterOfMassTransform(ToBullet(position_ + rotation_ * centerOfMass_, rotation_));
}

void Body::BeginStep(const Vector3& gravity) {
    Rigidbody& state = rigidbody_;
    // Comes first, so that the forces below meet the inertia tensor of the new pose.
    if (WasTeleported()) {
        TakeObjectPose();
        state.WakeUp();
    }
    // Equality means that the two sides disagree, as one flag says asleep and the other awake. The
    // component's wins.
    if (state.sleeping_ == body_->isActive()) {
        state.sleeping_ ? body_->forceActivationState(ISLAND_SLEEPING) : body_->activate();
    }

    if (state.impulse_ != Vector3(0.0f) || state.angularImpulse_ != Vector3(0.0f)) body_->activate();
    body_->setGravity(ToBullet(state.useGravity ? gravity : Vector3(0.0f)));
    body_->setAngularFactor(state.freezeRotation ? 0.0f : 1.0f);
    // The exchange empties the gathered impulse, so it acts in one step only.
    state.velocity_ += std::exchange(state.impulse_, {}) * body_->getInvMass();
    // Dividing slows the body without ever reversing it, however large the drag: when drag times
    // step is 1, the speed halves.
    state.velocity_ /= 1.0f + state.drag * Time::PhysicsStep;
    state.angularVelocity_ +=
        FromBullet(body_->getInvInertiaTensorWorld() * ToBullet(std::exchange(state.angularImpulse_, {})));
    state.angularVelocity_ /= 1.0f + state.angularDrag * Time::PhysicsStep;
    state.angularVelocity_ = ClampLength(state.angularVelocity_, state.freezeRotation ? 0 : state.maxAngularVelocity);
    body_->setLinearVelocity(ToBullet(state.velocity_));
    body_->setAngularVelocity(ToBullet(state.angularVelocity_));
}

// Must run before EndStep, while `position_` and `rotation_` still hold the pose from before the
// step. A body without colliders has an infinite core radius and reports nothing.
std::optional<Segment> Body::LongMove() const {
    const Segment move{position_ + rotation_ * centerOfMass_, FromBullet(body_->getCenterOfMassPosition())};
    return Distance(move.a, move.b) > coreRadius_ ? std::optional(move) : std::nullopt;
}

void Body::NoteMove(PoseSmoother& smoother) const {
    if (body_->isActive()) smoother.NoteMove(rigidbody_.Self(), true);
}

void Body::EndStep() {
    Rigidbody& state = rigidbody_;
    const bool slept = std::exchange(state.sleeping_, !body_->isActive());
    // A body that stays asleep leaves its object untouched. One that has just fallen asleep still
    // hands over its final pose.
    if (slept && state.sleeping_) return;
    state.velocity_ = FromBullet(body_->getLinearVelocity());
    state.angularVelocity_ = ClampLength(FromBullet(body_->getAngularVelocity()), state.maxAngularVelocity);
    rotation_ = FromBullet(body_->getOrientation());
    // Needs the new rotation first. Storing the pose that is also given to the object keeps
    // WasTeleported from taking this move for a teleport.
    position_ = FromBullet(body_->getCenterOfMassPosition()) - rotation_ * centerOfMass_;
    state.Self().SetPose(position_, rotation_);
    // Trembling near the rest pose lets the sleep timer run on. A creep of 0.02 per step passes
    // the limit on the second step, which makes that the new rest pose and restarts the timer.
    if (Distance(position_, restPosition_) > RestingDistance || Angle(rotation_, restRotation_) > RestingDegrees) {
        restPosition_ = position_;
        restRotation_ = rotation_;
        body_->setDeactivationTime(0.0f);
    }
}

}  // namespace engine::physics
