/*
 * Swings the weapon and rolls the camera on a sine cycle, and times footstep sounds by the same
 * cycle. OnUpdate picks a gait from the player's state and poses the objects; OnFixedUpdate
 * advances timer_ by that gait's speed and checks for a footfall. Both share gait_ and timer_, so
 * a change of cadence alters the picture and the sound together. Poses are eased towards their
 * targets, not set outright.
 */
#include "game/player/weapons/motion/weapon_bob.h"

#include "game/player/hud/menu_state.h"
#include "game/player/movement/first_person_controller.h"

namespace {

// Below this speed the weapon bobs only up and down and no footsteps sound.
constexpr float LeastMovingSpeed = 0.1f;
/// Radians of the cycle per physics step, for each metre per second.
constexpr float WalkCadence = 0.06f, RunCadence = 0.03f;
// Part of the walking amplitude used at rest: 0.04 becomes 0.004.
constexpr float IdleShare = 0.1f;
constexpr float AirborneSettleRate = 12.0f, IdleSettleRate = 10.0f;
/// How far the body has swung to one side when that foot comes down.
constexpr float Footfall = 0.97f;

}  // namespace

void kx_WeaponBobSettings::Describe(engine::Type<kx_WeaponBobSettings>& type) {
    using Settings = kx_WeaponBobSettings;
    type.Field("WalkSpeedMultiplier", &Settings::WalkSpeedMultiplier)
        .Field("RunSpeedMultiplier", &Settings::RunSpeedMultiplier)
        .Field("EulerZAmount", &Settings::EulerZAmount)
        .Field("RunEulerZAmount", &Settings::RunEulerZAmount)
        .Field("EulerXAmount", &Settings::EulerXAmount)
        .Field("RunEulerXAmount", &Settings::RunEulerXAmount)
        .Field("idleBobbingSpeed", &Settings::idleBobbingSpeed)
        .Field("WalkOscillationAmount", &Settings::WalkOscillationAmount)
        .Field("RunOscillationAmount", &Settings::RunOscillationAmount)
        .Field("WalkLerpSpeed", &Settings::WalkLerpSpeed)
        .Field("RunLerpSpeed", &Settings::RunLerpSpeed);
}

void kx_WeaponBob::Describe(engine::Type<kx_WeaponBob>& type) {
    type.Field("settings", &kx_WeaponBob::settings, engine::Required);
}

void kx_WeaponBob::OnStart() {
    motor_ = GetComponentInParent<kx_FirstPersonController>();
    // The bob is an offset from this pose, so the object must be in its resting place when it
    // starts.
    midpoint_ = Self().LocalPosition();
    localRotation_ = Self().LocalEulerAngles();
    Intensitity = 1.0f;
}

// Footsteps go on with `useAnim` set, since the gait and the cycle keep running; only the pose is
// left to settle.
void kx_WeaponBob::AnimatedThis(std::function<void(PlayerState)> callback, bool useAnim) {
    animateCallback_ = std::move(callback);
    useAnimation_ = useAnim;
}

kx_WeaponBob::Gait kx_WeaponBob::IdleGait() const {
    return {settings->idleBobbingSpeed, settings->WalkOscillationAmount * IdleShare, settings->WalkLerpSpeed,
            settings->EulerZAmount, settings->EulerXAmount};
}

kx_WeaponBob::Gait kx_WeaponBob::MovingGait(bool running) const {
    // An idleBobbingSpeed of 0 stops the moving cycle as well. Otherwise walking at 5 with a
    // multiplier of 1 gives 0.06 * 5 = 0.3 radians a step, about 21 physics steps for a full
    // cycle.
    const float speed = settings->idleBobbingSpeed != 0.0f ? motor_->speed() : 0.0f;
    if (running) {
        return {RunCadence * speed * settings->RunSpeedMultiplier, settings->RunOscillationAmount,
                settings->RunLerpSpeed, settings->RunEulerZAmount, settings->RunEulerXAmount};
    }
    return {WalkCadence * speed * settings->WalkSpeedMultiplier, settings->WalkOscillationAmount,
            settings->WalkLerpSpeed, settings->EulerZAmount, settings->EulerXAmount};
}

bool kx_WeaponBob::IsOnFoot() const {
    // A grounded vehicle does not count as walking, so it gets neither bob nor footsteps.
    return motor_->isGrounded() && motor_->State != PlayerState::InVehicle;
}

void kx_WeaponBob::OnUpdate() {
    if (!motor_) return;
    const PlayerState state = motor_->State;
    if (useAnimation_ && animateCallback_) animateCallback_(state);
    // In the air or in a vehicle the last gait is kept, so the cycle runs on at its old pace
    // though the weapon settles.
    if (state != PlayerState::Jumping && state != PlayerState::InVehicle) {
        const bool moving = state == PlayerState::Running || motor_->VelocityMagnitude > LeastMovingSpeed;
        // With the cursor unlocked the idle gait is used even if the player still moves.
        gait_ =
            moving && kx_MenuState::Instance()->isCursorLocked ? MovingGait(state == PlayerState::Running) : IdleGait();
    }

    // The cycle advances with the physics steps and is shown between them, or the weapon would judder.
    const float phase = timer_ + gait_.speed * Time::PhysicsBlend();
    if (useAnimation_ || phase == 0.0f || !IsOnFoot()) {
        BackToDefault();
    } else {
        // The vertical wave runs at twice the rate of the sideways one, so the weapon rises twice
        // for each full sway, once per foot, and traces a figure of eight.
        Apply(std::sin(2.0f * phase), std::sin(phase));
    }
}

void kx_WeaponBob::OnFixedUpdate() {
    if (!motor_) return;
    PlayFootsteps(std::sin(timer_));
    // Wrapping at a full turn leaves both sines unbroken and keeps timer_ small enough for a float
    // to stay precise.
    timer_ = engine::Repeat(timer_ + gait_.speed, 2.0f * engine::Pi);
}

void kx_WeaponBob::Apply(float wave, float sideWave) {
    const float amount = gait_.amount * Intensitity;
    if (motor_->State != PlayerState::Idle && motor_->VelocityMagnitude > LeastMovingSpeed) {
        // Weapon and camera share this roll but scale it apart. With sideWave 1, eulerZ 5 and
        // Intensitity 0.5 the weapon rolls 2.5 degrees, while the camera's share depends on
        // headBobMagnitude instead.
        const float roll = sideWave * gait_.eulerZ;
        // The sights must stay on the target, so the tilt fades with the sway.
        TurnTowards(localRotation_ + Vector3(wave * gait_.eulerX, 0.0f, roll) * Intensitity, gait_.lerp,
                    roll * motor_->headBobMagnitude);
        MoveTowards({sideWave * amount, wave * amount, 0.0f});
    } else {
        TurnTowards(Vector3(0.0f), IdleSettleRate, 0.0f);
        MoveTowards({0.0f, wave * amount, 0.0f});
    }
}

// Eases by one frame's worth towards rest, so it has to be called repeatedly to get there.
void kx_WeaponBob::BackToDefault() {
    TurnTowards(Vector3(0.0f), AirborneSettleRate, 0.0f);
    MoveTowards(Vector3(0.0f));
}

void kx_WeaponBob::TurnTowards(const Vector3& weaponAngles, float weaponRate, float cameraRoll) {
    const float seconds = Time::SmoothDelta();
    Self().SetLocalRotation(engine::Slerp(Self().LocalRotation(), engine::Euler(weaponAngles), seconds * weaponRate));
    if (const Ref<Object> root = motor_->CameraRoot) {
        // The camera follows at the gait's rate, not at weaponRate, so a quick settling of the
        // weapon does not jerk the view. A roll of 0 levels it again.
        root->SetLocalRotation(
            engine::Slerp(root->LocalRotation(), engine::Euler(0, 0, cameraRoll), seconds * gait_.lerp));
    }
}

void kx_WeaponBob::MoveTowards(const Vector3& offset) {
    // Closes a share of the remaining gap: at 0.02 seconds and a lerp of 2, that is 4 percent a
    // frame.
    Self().SetLocalPosition(engine::Lerp(Self().LocalPosition(), midpoint_ + offset, Time::SmoothDelta() * gait_.lerp));
}

void kx_WeaponBob::PlayFootsteps(float sideWave) {
    if (!IsOnFoot() || motor_->VelocityMagnitude <= LeastMovingSpeed) return;
    // Waits for the two sides in turn: a sound at 0.97 or above, then none until -0.97 or below.
    // So one swing sounds once, though several steps may lie past the threshold. The sine stays
    // beyond it for about 0.49 radians, and a gait faster than that per step can miss a footfall.
    if (rightFoot_ ? sideWave > -Footfall : sideWave < Footfall) return;
    rightFoot_ = !rightFoot_;
    motor_->PlayFootStepAudio(true);
}

void kx_WeaponBob::Stop() {
    gait_ = IdleGait();
    // The motor is found in OnStart, and TurnTowards needs it for the camera, so an earlier Stop
    // changes the gait alone.
    if (motor_) BackToDefault();
}

REGISTER_ASSET(kx_WeaponBobSettings);
REGISTER_COMPONENT(kx_WeaponBob);
