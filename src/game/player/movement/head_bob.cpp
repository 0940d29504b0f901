/*
 * Measures how the object really moved in each fixed step and turns that into a pose for the head.
 * The change in vertical speed drives a damped spring, while the speed over the ground drives a
 * repeating stride cycle. Both are added to the rest position that OnStart saved, so offsets do
 * not pile up from step to step. Sounds follow from changes of the grounded flag.
 */
#include "game/player/movement/head_bob.h"

#include "engine/audio/audio_source.h"
#include "game/player/movement/first_person_controller.h"

namespace {

constexpr float SpringTravel = 0.3f;
constexpr float SlowestStride = 0.1f;

}  // namespace

void kx_HeadBob::Describe(engine::Type<kx_HeadBob>& type) {
    type.Field("head", &kx_HeadBob::head, engine::Required)
        .Field("headBobFrequency", &kx_HeadBob::headBobFrequency)
        .Field("headBobFrequencyRunning", &kx_HeadBob::headBobFrequencyRunning)
        .Field("headBobHeight", &kx_HeadBob::headBobHeight)
        .Field("headBobSwayAngle", &kx_HeadBob::headBobSwayAngle)
        .Field("headBobSideMovement", &kx_HeadBob::headBobSideMovement)
        .Field("bobHeightSpeedMultiplier", &kx_HeadBob::bobHeightSpeedMultiplier)
        .Field("bobStrideSpeedLengthen", &kx_HeadBob::bobStrideSpeedLengthen)
        .Field("jumpLandMove", &kx_HeadBob::jumpLandMove)
        .Field("jumpLandTilt", &kx_HeadBob::jumpLandTilt)
        .Field("springElastic", &kx_HeadBob::springElastic)
        .Field("springDampen", &kx_HeadBob::springDampen)
        .Field("springVelocityThreshold", &kx_HeadBob::springVelocityThreshold)
        .Field("springPositionThreshold", &kx_HeadBob::springPositionThreshold)
        .Field("jumpSound", &kx_HeadBob::jumpSound)
        .Field("landSound", &kx_HeadBob::landSound);
}

void kx_HeadBob::OnStart() {
    controller_ = GetComponent<kx_FirstPersonController>();
    restPosition_ = head->LocalPosition();
    previousPosition_ = Self().Position();
}

void kx_HeadBob::OnFixedUpdate() {
    if (!controller_) return;
    const Vector3 position = Self().Position();
    const Vector3 velocity = (position - std::exchange(previousPosition_, position)) / Time::Delta();
    // The spring reacts to the change in vertical speed, not to the speed itself: landing from -5
    // to 0 passes in 5, which pushes the spring down.
    AdvanceSpring(velocity.y - std::exchange(previousVerticalVelocity_, velocity.y));

    // Only feet on the ground make strides.
    const bool striding = controller_->isGrounded() && controller_->State != PlayerState::Sliding;
    // The controller's speed caps the measured one, so a sudden shift of position cannot make the
    // strides race.
    const float flatSpeed =
        striding ? std::min(engine::Length(Vector2(velocity.x, velocity.z)), controller_->speed()) : 0.0f;
    const float frequency = controller_->State == PlayerState::Running ? headBobFrequencyRunning : headBobFrequency;
    const float stride = 1.0f + flatSpeed * bobStrideSpeedLengthen;
    // At speed 4 the default stride factor is 1 + 4 * 0.3 = 2.2, which gives 4 / 2.2 / 1.5, or
    // about 1.2 cycles a second.
    cycle_ = engine::Repeat(cycle_ + flatSpeed / stride * Time::Delta() / frequency, 1.0f);
    // Eases the bob in and out over roughly a second instead of cutting it off when the feet stop.
    fade_ = engine::Lerp(fade_, flatSpeed < SlowestStride ? 0.0f : 1.0f, Time::Delta());

    const float angle = 2.0f * engine::Pi * cycle_;
    // Squaring makes the bob peak twice in a cycle, once for each step. It ranges from 0 to 0.25.
    const float bob = std::pow(0.5f * std::sin(angle), 2.0f);
    const float sway = std::cos(angle);
    const float lift = bob * headBobHeight * fade_ * (1.0f + flatSpeed * bobHeightSpeedMultiplier);
    head->SetLocalPose(
        restPosition_ + Vector3(-headBobSideMovement * sway, springPosition_ * jumpLandMove + lift, 0.0f),
        engine::Euler(-springPosition_ * jumpLandTilt, 0.0f, sway * headBobSwayAngle * fade_));
    PlayGroundSounds();
}

void kx_HeadBob::AdvanceSpring(float verticalVelocityChange) {
    springVelocity_ = (springVelocity_ - verticalVelocityChange - springPosition_ * springElastic) * springDampen;
    // The limit of 0.3 bounds the pose: with the default factors the head moves at most 0.9 and
    // tilts at most 18 degrees from the spring.
    springPosition_ = engine::Clamp(springPosition_ + springVelocity_ * Time::Delta(), -SpringTravel, SpringTravel);
    // Both values have to be small, because a swinging spring has no speed at its turning points
    // and no offset at its centre.
    if (std::abs(springVelocity_) < springVelocityThreshold && std::abs(springPosition_) < springPositionThreshold) {
        springVelocity_ = springPosition_ = 0.0f;
    }
}

void kx_HeadBob::PlayGroundSounds() {
    const bool grounded = controller_->isGrounded();
    // The flag starts as false, so a first step on the ground counts as a landing.
    if (std::exchange(wasGrounded_, grounded) == grounded) return;
    if (const auto& sound = grounded ? landSound : jumpSound) engine::AudioSource::PlayClip(sound);
}

REGISTER_COMPONENT(kx_HeadBob);
