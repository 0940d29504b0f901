/*
 * Drives two springs on the camera's own object, one over its local position and one over its
 * local rotation. OnCreate builds both from the described settings, so it has to run before an
 * update or a force reaches them. Forces come from landings, through the small-impact event, and
 * from callers of the two Add methods. Either way they pass the posture check and then Push, and
 * the two update methods play them out.
 */
#include "game/player/camera/camera_wiggle.h"

#include "game/ground/events/event_handler.h"
#include "game/ground/settings/game_data.h"
#include "game/player/movement/first_person_controller.h"

using Ashgrove::Spring;

namespace {

// The setting is read at each push, so turning the wiggle off drops new forces, while a spring
// already in motion goes on being updated.
void Push(Spring& spring, const Vector3& force, int distribution) {
    if (!kx_GameData::Instance()->playerCameraWiggle) return;
    distribution > 1 ? spring.AddDistributedForce(force, distribution) : spring.AddForce(force);
}

}  // namespace

void kx_CameraWiggle::FallImpactModule::Describe(engine::Type<FallImpactModule>& type) {
    type.Field("FallImpactRange", &FallImpactModule::FallImpactRange)
        .Field("PosForce", &FallImpactModule::PosForce)
        .Field("RotForce", &FallImpactModule::RotForce);
}

void kx_CameraWiggle::SpringSettings::Describe(engine::Type<SpringSettings>& type) {
    type.Field("Position", &SpringSettings::Position).Field("Rotation", &SpringSettings::Rotation);
}

void kx_CameraWiggle::SpringsModule::Describe(engine::Type<SpringsModule>& type) {
    type.Field("SpringLerpSpeed", &SpringsModule::SpringLerpSpeed).Field("ForceSprings", &SpringsModule::ForceSprings);
}

void kx_CameraWiggle::Describe(engine::Type<kx_CameraWiggle>& type) {
    type.Field("m_FallImpact", &kx_CameraWiggle::m_FallImpact).Field("m_Springs", &kx_CameraWiggle::m_Springs);
}

void kx_CameraWiggle::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    Player = GetComponentInParent<kx_FirstPersonController>();
    const auto setUp = [this](Spring& spring, const Spring::Data& data) {
        spring.Adjust(data.Stiffness, data.Damping);
        spring.LerpSpeed = m_Springs.SpringLerpSpeed;
    };
    // The position spring starts from the local position that the object has at creation, so the
    // object must already stand in its place by then. The rotation spring starts from zero.
    setUp(m_PositionSpring_Force.emplace(Spring::Type::OverrideLocalPosition, Self(), Self().LocalPosition()),
          m_Springs.ForceSprings.Position);
    setUp(m_RotationSpring_Force.emplace(Spring::Type::OverrideLocalRotation, Self(), Vector3(0.0f)),
          m_Springs.ForceSprings.Rotation);
}

void kx_CameraWiggle::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    kx_EventHandler::OnSmallImpact.Add(this, &kx_CameraWiggle::OnSmallImpact);
}

void kx_CameraWiggle::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_EventHandler::OnSmallImpact.RemoveAll(this);
}

// Reads the parent controller's state, so the component has to sit below a
// kx_FirstPersonController.
bool kx_CameraWiggle::IsPostureChanging() const {
    const PlayerState state = Player->State;
    return state == PlayerState::Crouching || state == PlayerState::Sliding || state == PlayerState::Standing;
}

void kx_CameraWiggle::OnUpdate() {
    // Being knocked stops only this per-frame half; OnFixedUpdate goes on stepping the springs.
    if (IsPostureChanging() || Player->State == PlayerState::Knocked) return;
    m_PositionSpring_Force->Update();
    m_RotationSpring_Force->Update();
}

void kx_CameraWiggle::OnFixedUpdate() {
    if (IsPostureChanging()) return;
    m_PositionSpring_Force->FixedUpdate();
    m_RotationSpring_Force->FixedUpdate();
}

void kx_CameraWiggle::OnSmallImpact(float speed) {
    // Strength is the share of the upper speed, not the place within the range. With a range of 4
    // to 10, a speed of 4 does nothing, 5 gives 0.5, and from 10 upwards it is 1.
    if (speed <= m_FallImpact.FallImpactRange.x) return;
    const float strength = engine::Clamp01(speed / m_FallImpact.FallImpactRange.y);
    // PosForce is given in world directions and turned into the object's own, so that the push
    // keeps its direction wherever the player looks. The rotation force is used as it stands.
    AddPositionForce(Self().InverseTransformDirection(m_FallImpact.PosForce.Force) * strength,
                     m_FallImpact.PosForce.Distribution);
    AddRotationForce(m_FallImpact.RotForce.Force * strength, m_FallImpact.RotForce.Distribution);
}

// The springs rest while he is low; forces given then would pile up and all strike when he stands.

void kx_CameraWiggle::AddPositionForce(const Vector3& force, int distribution) {
    if (!IsPostureChanging()) Push(*m_PositionSpring_Force, force, distribution);
}

void kx_CameraWiggle::AddRotationForce(const Vector3& force, int distribution) {
    if (!IsPostureChanging()) Push(*m_RotationSpring_Force, force, distribution);
}

REGISTER_COMPONENT(kx_CameraWiggle);
