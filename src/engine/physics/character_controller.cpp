/*
 * Moves an upright capsule through the physics world and reports what it touches. Move gathers the
 * solids near the path, settles how tall the capsule can be, lets CapsuleMover work out the end
 * position and footing, and stores position, flags and velocity before it sends the hits. Footing,
 * fitted height and last position carry over from one move to the next. One static set of lists
 * serves all controllers, so two moves must not run on different threads at once.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/geometry/capsule_mover.h"
#include "engine/physics/world/physics_world.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using physics::CapsuleMover;
using physics::PhysicsWorld;

/// A loose body below this mass, such as a grenade or a fallen soldier's limb, never trips a walker.
constexpr float BlockingMass = 50.0f;
/// A slope of exactly the limit can be walked.
constexpr float SlopeTolerance = 0.1f;
constexpr float TeleportDistance = 0.01f;

/// What a move may meet. It is kept between moves, so that they allocate nothing.
struct Surroundings {
    std::vector<physics::Solid> solids;
    std::vector<Collider*> owners;
    std::vector<CapsuleMover::Contact> contacts;
    std::vector<ControllerHit> hits;

    void Gather(const Collider& walker, const physics::Sweep& space) {
        solids.clear();
        owners.clear();
        contacts.clear();
        PhysicsWorld& world = PhysicsWorld::Get();
        world.index.Search(Triggers::Ignore, space, [&](const physics::Proxy& proxy) {
            if (proxy.body && proxy.body->IsDynamic() && proxy.body->Mass() < BlockingMass) return;
            if (proxy.collider->Self().IsChildOf(walker.Self()) || !world.rules.Meet(walker, *proxy.collider)) return;
            proxy.shape.ForEachSolid(space, [this](const physics::Solid& solid) { solids.push_back(solid); });
            // Keeps owners parallel to solids, which SendHits needs to find a contact's collider.
            // Resizing fills just the new entries: when this proxy takes solids from 4 to 7,
            // owners 4 to 6 get its collider.
            owners.resize(solids.size(), proxy.collider);
        });
    }

    void SendHits(Object& object) {
        // A hook may move another controller, which would refill these lists.
        std::vector<ControllerHit> sending = std::move(hits);
        sending.clear();
        for (const CapsuleMover::Contact& contact : contacts) {
            sending.push_back({owners[contact.solid], contact.touch.point, contact.touch.normal, contact.direction});
        }
        for (const ControllerHit& hit : sending) {
            SendToComponents(object, "OnControllerHit", [&](Component& component) { component.OnControllerHit(hit); });
        }
        // Hands the list back with its capacity, for the next move to reuse.
        hits = std::move(sending);
    }
};

}  // namespace

REGISTER_COMPONENT(CharacterController);

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Base<Collider>()
        .Field("radius", &CharacterController::radius_)
        .Field("height", &CharacterController::height_)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("velocity", &CharacterController::velocity_, Transient);
}

void CharacterController::OnEnable() {
    Collider::OnEnable();
    flags_ = {};
    velocity_ = {};
    footing_.reset();
    // Lets the first move take the full height without asking for headroom.
    fittedHeight_ = Infinity;
}

void CharacterController::SetRadius(float radius) {
    if (std::exchange(radius_, radius) != radius) Invalidate();
}

void CharacterController::SetHeight(float height) {
    if (std::exchange(height_, height) != height) Invalidate();
}

physics::Shape CharacterController::WorldShape() const {
    return physics::Shape::Round(Self().TransformPoint(center_), {1, 0, 0, 0}, radius_, height_);
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!IsActiveAndEnabled() || !IsFinite(motion)) return flags_;
    Object& object = Self();
    const Vector3 start = object.Position();
    // Something else has moved the object, so the ground it stood on no longer counts.
    if (Distance(start, lastPosition_) > TeleportDistance) footing_.reset();

    const float height = std::max(height_, 2.0f * radius_);
    const Vector3 center = object.TransformPoint(center_);
    // The centre of the capsule's lower sphere: a height of 2 and a radius of 0.5 put it 0.5 below
    // the middle.
    const Vector3 base = center + Axis::Down * (height * 0.5f - radius_);
    // There is room for sliding off the line of the move, for a step up or down, and for being pushed free.
    const Vector3 reach = Vector3(radius_, height * 0.5f + stepOffset, radius_) + radius_ * 0.5f + Length(motion);
    static Surroundings around;
    around.Gather(*this, {center, reach});

    // The capsule shrinks at once but grows only as far as there is headroom. Going from 1.2 back
    // to 2.0 asks for 0.8; if 0.3 is free, it stands at 1.5 and asks for the other 0.5 on the next
    // move.
    fittedHeight_ = std::min(fittedHeight_, height);
    CapsuleMover::Settings settings{radius_ + skinWidth, fittedHeight_ - 2.0f * radius_, stepOffset,
                                    std::cos((slopeLimit + SlopeTolerance) * DegreesToRadians)};
    const float growth = CapsuleMover(settings, around.solids, around.contacts).Headroom(base, height - fittedHeight_);
    fittedHeight_ += growth;
    settings.coreLength += growth;
    const CapsuleMover::State end = CapsuleMover(settings, around.solids, around.contacts).Move(base, footing_, motion);

    if (Time::InPhysicsStep()) PhysicsWorld::Get().smoother.NoteMove(object, false);
    if (end.base != base) object.SetPosition(start + (end.base - base));
    lastPosition_ = object.Position();
    footing_ = end.footing;
    flags_ = {end.below, end.sides, end.above};
    // Comes from the distance covered, not the motion asked for, so a walker held by a wall reads
    // zero. A frame of no length must not divide.
    velocity_ = Time::Delta() > 0.0f ? (end.base - base) / Time::Delta() : Vector3(0.0f);
    around.SendHits(object);
    return flags_;
}

}  // namespace engine
