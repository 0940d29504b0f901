/*
 * Pushes two springs, one for position and one for rotation, so that the held weapon trails the
 * player's motion. Each physics step turns look input and velocity into forces; jumps and small
 * impacts add single pushes from their event handlers. The force settings come from an
 * EquipmentPhysics component, looked up among the children at start and replaced when a taken gun
 * carries its own. A fall bypasses the springs and tilts the local rotation directly, which the
 * frame update then eases back to rest.
 */
#include "game/player/weapons/motion/weapon_sway.h"

#include "engine/input/input.h"
#include "game/ground/events/event_handler.h"
#include "game/player/hud/menu_state.h"
#include "game/player/input/input.h"
#include "game/player/movement/first_person_controller.h"
#include "game/player/touch/touch_pad.h"
#include "game/player/weapons/gun/gun.h"

using Ashgrove::Spring;

namespace {

// These bring the authored sway amounts, which are near 1, to metres and degrees.
constexpr float LookShift = 0.125f, LookTurn = 1.25f;
constexpr float StrafeShift = 0.08f, StrafeTurn = 8.0f;
constexpr float FallTurn = 0.2f, GroundedFallFactor = 15.0f;
constexpr float JumpTurn = 0.01f, LandingShift = 0.0002f;
/// Slower vertical motion comes from slopes and steps, not from falling.
constexpr float LeastFallSpeed = 1.5f;
// Dividing a velocity by this gives the distance covered in one frame at 60 per second: 6 m/s
// becomes 0.1 m.
constexpr float NominalFrameRate = 60.0f;

// While the cursor is free, the per-frame spring updates stop and look input reads as zero, but
// the physics step still runs.
bool IsPlaying() {
    return kx_MenuState::Instance()->isCursorLocked;
}

}  // namespace

// Amount and the two springs are not listed, because OnStart derives them from these fields.
void kx_WeaponSway::Describe(engine::Type<kx_WeaponSway>& type) {
    type.Field("MovementAmount", &kx_WeaponSway::MovementAmount)
        .Field("maxAmount", &kx_WeaponSway::maxAmount)
        .Field("m_time", &kx_WeaponSway::m_time)
        .Field("m_ReturnSpeed", &kx_WeaponSway::m_ReturnSpeed)
        .Field("SliderAmount", &kx_WeaponSway::SliderAmount)
        .Field("DownAmount", &kx_WeaponSway::DownAmount)
        .Field("SpringLerpSpeed", &kx_WeaponSway::SpringLerpSpeed)
        .Field("ImpactSpeed", &kx_WeaponSway::ImpactSpeed)
        .Field("SpringStiffness", &kx_WeaponSway::SpringStiffness)
        .Field("SpringDamping", &kx_WeaponSway::SpringDamping);
}

void kx_WeaponSway::OnStart() {
    defaultRot_ = Self().LocalRotation();
    ResetSettings();
    PositionSpring = Spring(Spring::Type::OverrideLocalPosition, Self(), Self().LocalPosition());
    RotationSpring = Spring(Spring::Type::OverrideLocalRotation, Self(), Self().LocalEulerAngles());
    for (Spring* spring : {&PositionSpring, &RotationSpring}) {
        spring->LerpSpeed = SpringLerpSpeed;
        spring->Adjust(SpringStiffness, SpringDamping);
    }
    // An OnTakeWeapon that arrived before this start has already chosen the settings, and they
    // must not be overwritten.
    if (!equipmentPhysics_) equipmentPhysics_ = GetComponentInChildren<Ashgrove::EquipmentPhysics>();
    player_ = GetComponentInParent<kx_FirstPersonController>();
}

// Each handler added here needs its removal in OnDisable; otherwise the shared events would keep
// calling a disabled component, and enabling it again would apply every push twice.
void kx_WeaponSway::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    kx_EventHandler::OnTakeWeapon.Add(this, &kx_WeaponSway::OnTakeWeapon);
    kx_EventHandler::OnJump.Add(this, &kx_WeaponSway::OnJump);
    kx_EventHandler::OnSmallImpact.Add(this, &kx_WeaponSway::OnSmallImpact);
    kx_EventHandler::OnFall.Add(this, &kx_WeaponSway::OnFall);
}

void kx_WeaponSway::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_EventHandler::OnTakeWeapon.RemoveAll(this);
    kx_EventHandler::OnJump.RemoveAll(this);
    kx_EventHandler::OnSmallImpact.RemoveAll(this);
    kx_EventHandler::OnFall.RemoveAll(this);
}

void kx_WeaponSway::OnTakeWeapon(Ref<kx_Gun> gun) {
    // A gun without its own settings leaves the previous ones in force.
    if (const auto physics = gun->GetComponent<Ashgrove::EquipmentPhysics>()) equipmentPhysics_ = physics;
    gun_ = gun;
}

bool kx_WeaponSway::IsAiming() const {
    return gun_ && gun_->isAiming;
}

void kx_WeaponSway::OnUpdate() {
    if (!IsPlaying()) return;
    // Covers a fraction of the remaining angle each frame: at 60 frames per second and a return
    // speed of 5 that is about 8%, so the turn slows down as it nears rest.
    Self().SetLocalRotation(engine::Slerp(Self().LocalRotation(), defaultRot_, Time::SmoothDelta() * m_ReturnSpeed));
    RotationSpring.Update();
    PositionSpring.Update();
}

void kx_WeaponSway::OnFixedUpdate() {
    try {
        if (equipmentPhysics_ && player_ && equipmentPhysics_->Sway.Enabled) AddSwayForces();
    } catch (const std::exception& problem) {
        // The springs go on settling without this step's push.
        Log::Error("Weapon sway problem {}", problem.what());
    }
    RotationSpring.FixedUpdate();
    PositionSpring.FixedUpdate();
}

Vector2 kx_WeaponSway::LookInput() const {
    if (!IsPlaying()) return Vector2(0.0f);
    Vector2 look{engine::Input::GetAxis("Mouse X"), -engine::Input::GetAxis("Mouse Y")};
    if (!kx_Input::UsesBindings()) {
        const auto pad = kx_TouchPad::Instance();
        // The pad counts pixels; weigh them as the mouse's would be.
        look = pad ? Vector2(pad->Horizontal, pad->Vertical) * engine::Input::MouseAxisPerPixel : Vector2(0.0f);
    }
    // Each axis is limited on its own. With Amount at 2 and maxAmount at 6, an axis value of 4
    // becomes 8 and is cut to 6.
    return glm::clamp(look * Amount, -maxAmount, maxAmount);
}

void kx_WeaponSway::AddSwayForces() {
    const Ashgrove::EquipmentPhysics::SwayModule& sway = equipmentPhysics_->Sway;
    // Every look, strafe and vertical-speed term below carries this factor. Without aiming and
    // with a step of 0.02 s, a look of 6 shifts the weapon by 6 * 0.02 * 0.125 = 0.015 times the x
    // of LookPositionSway.
    const float scale = (IsAiming() ? sway.AimMultiplier : 1.0f) * Time::PhysicsStep;

    const Vector2 look = LookInput();
    PositionSpring.AddForce(Vector3(look.x, -look.y, -look.y) * sway.LookPositionSway * (scale * LookShift));
    RotationSpring.AddForce(Vector3(look.y, -look.x, -look.x) * sway.LookRotationSway * (scale * LookTurn));

    Vector3 velocity = player_->Velocity;
    if (std::abs(velocity.y) < LeastFallSpeed) velocity.y = 0.0f;
    // On the ground the scale enters twice: at a scale of 0.02 the extra factor is 15 * 0.02 =
    // 0.3, so the same vertical speed turns the weapon less than in the air, and aiming changes it
    // by the square of AimMultiplier.
    const float fall = scale * FallTurn * velocity.y * (player_->isGrounded() ? GroundedFallFactor * scale : 1.0f);
    RotationSpring.AddForce({fall * sway.FallSway.x, fall * sway.FallSway.y, std::max(sway.FallSway.z, 0.0f)});

    // The springs work in local space, so world velocity is first split into the holder's own
    // sideways and forward parts.
    const Vector3 step = Self().InverseTransformDirection(velocity / NominalFrameRate);
    const Vector3 shift = Vector3(step.x, step.x, -step.z) * sway.StrafePositionSway * (scale * StrafeShift);
    const Vector3 turn = sway.StrafeRotationSway * (step.x * scale * StrafeTurn);
    // The absolute values drop the sign of the strafe, so moving left or right lowers and pitches
    // the weapon alike, while the sideways shift, yaw and roll still follow the direction.
    PositionSpring.AddForce({shift.x, -std::abs(shift.y), shift.z});
    RotationSpring.AddForce({-std::abs(turn.x), -turn.y, turn.z});
}

void kx_WeaponSway::OnJump() {
    if (!equipmentPhysics_) return;
    const Ashgrove::SpringForce& jump = equipmentPhysics_->Sway.JumpForce;
    RotationSpring.AddDistributedForce(jump.Force * JumpTurn, jump.Distribution);
}

void kx_WeaponSway::OnSmallImpact(float impactVelocity) {
    if (!equipmentPhysics_ || !equipmentPhysics_->FallImpact.Enabled) return;
    const auto& impact = equipmentPhysics_->FallImpact;
    // An impact of 10 gives 2 * 10 * 0.0002 = 0.004 from the hip and half of that while aiming.
    const float strength = (IsAiming() ? 1.0f : 2.0f) * impactVelocity * LandingShift;
    // The authored force is in world axes; converting it keeps a downward push downward wherever
    // the player looks.
    PositionSpring.AddDistributedForce(Self().InverseTransformDirection(impact.PositionForce.Force) * strength,
                                       impact.PositionForce.Distribution);
    // Unlike the shift, this turn does not grow with the impact velocity.
    RotationSpring.AddDistributedForce(impact.RotationForce.Force * ImpactSpeed, impact.RotationForce.Distribution);
}

// The height is ignored, so a short fall and a long one tilt alike.
void kx_WeaponSway::OnFall(float) {
    StartRoutine(FallTilt());
}

Routine kx_WeaponSway::FallTilt() {
    const Quaternion from = Self().LocalRotation();
    const Quaternion to = from * engine::Euler(DownAmount, engine::Random().Range(-SliderAmount, SliderAmount), 0.0f);
    for (float progress = 0.0f; progress < 1.0f;) {
        // With m_time at 0.2 and 60 frames per second, progress grows by about 0.083 a frame, so
        // the tilt takes about 12 frames. Turning back is left to OnUpdate.
        progress += Time::Delta() / m_time;
        Self().SetLocalRotation(engine::Slerp(from, to, progress));
        co_await engine::NextFrame();
    }
}

REGISTER_COMPONENT(kx_WeaponSway);
