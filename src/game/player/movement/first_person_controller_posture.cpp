/*
 * Makes the body follow the crouch wish and runs the slide that a crouch at speed turns into.
 * FollowCrouchWish acts when wantsCrouch_ and Crouching differ, and changes only the state.
 * UpdatePosture then derives the capsule and the eye height from that state each frame, so the
 * code that changes the state leaves the capsule alone. A timer ends a slide through EndSlide,
 * which hands the player back to the crouch.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/player/hud/crosshair.h"
#include "game/player/movement/first_person_controller.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/gun/gun_manager.h"

namespace {

constexpr float StandingHeight = 2.0f;
constexpr float CrouchedHeight = 1.4f;
constexpr float CrouchedEyeHeight = 0.2f;
constexpr float EyeRate = 8.0f;
constexpr float EyeTolerance = 0.0001f;
/// Of the capsule's radius: a wall that he leans on is no ceiling.
constexpr float HeadProbeSize = 0.9f;

/// Keeps rounding from turning a weightless walk into a slide.
constexpr float SlideSpeedMargin = 0.05f;
/// Of the slide's own length.
constexpr float SlideCoolDown = 1.2f;
constexpr float SlideClearance = 1.0f;
constexpr float SlideVolume = 0.7f;

}  // namespace

bool kx_FirstPersonController::CanChangePosture() const {
    return !m_Jumping && !isClimbing && State != PlayerState::Knocked && State != PlayerState::Sliding;
}

void kx_FirstPersonController::FollowCrouchWish() {
    // A refused wish is not dropped; it is tried again in the next frame.
    if (wantsCrouch_ == Crouching || !CanChangePosture()) return;
    if (Crouching) {
        if (HasHeadroom()) StandUp();
    } else if (isGrounded()) {
        SetCrouching(true);
        State = PlayerState::Crouching;
        // The vertical speed is left out, so that falling does not count. A run of 8 with a weapon
        // of weight 1 moves at 7 and passes the limit of 4.55; a walk does not.
        if (engine::Length(Vector2(Velocity.x, Velocity.z)) > WalkSpeed + SlideSpeedMargin) DoSlide();
    }
}

void kx_FirstPersonController::SetCrouching(bool crouching) {
    Crouching = crouching;
    if (const auto crosshair = kx_UCrosshair::Instance()) crosshair->OnCrouch(crouching);
}

void kx_FirstPersonController::StandUp() {
    SetCrouching(false);
    // Standing lasts while the eye rises. Someone who stands up in mid-jump keeps his jumping
    // state.
    if (State == PlayerState::Crouching || State == PlayerState::Sliding) State = PlayerState::Standing;
}

bool kx_FirstPersonController::HasHeadroom() const {
    const float radius = m_CharacterController->Radius() * HeadProbeSize;
    const Vector3 middle = Self().TransformPoint(m_CharacterController->Center());
    // The sphere's top ends where a standing head would be. Crouched, the middle lies 0.3 below
    // the object's position, so a radius of 0.36 leaves a reach of 1.3 - 0.36 = 0.94.
    const float reach = Self().Position().y + StandingHeight / 2.0f - middle.y - radius;
    return !engine::Physics::SphereCast(middle, radius, engine::Axis::Up, reach, Obstacles());
}

engine::LayerMask kx_FirstPersonController::Obstacles() {
    // Bodies and loose things are left out, or the player's own capsule and items overhead could
    // hold him down.
    static const engine::LayerMask bodies = engine::LayerMask::Of({"Player", "Ragdoll", "Projectile", "Item"});
    return engine::LayerMask::DefaultCast() & ~bodies;
}

void kx_FirstPersonController::UpdatePosture() {
    const bool isLow = Crouching || State == PlayerState::Knocked || State == PlayerState::Sliding;
    const float height = isLow ? CrouchedHeight : StandingHeight;
    if (m_CharacterController->Height() != height) {
        m_CharacterController->SetHeight(height);
        // Keeps the feet in place: at a height of 1.4 the centre drops by 0.3, and the bottom
        // stays 1.0 below the object's position.
        m_CharacterController->SetCenter(engine::Axis::Down * (StandingHeight - height) / 2.0f);
    }

    Vector3 eye = CameraRoot->LocalPosition();
    const float eyeHeight = isLow ? CrouchedEyeHeight : defaultCameraRPosition.y;
    eye.y = engine::Lerp(eye.y, eyeHeight, EyeRate * Time::Delta());
    CameraRoot->SetLocalPosition(eye);
    // The eye only approaches its goal, hence a tolerance instead of an exact comparison.
    if (State == PlayerState::Standing && std::abs(eye.y - eyeHeight) < EyeTolerance) State = PlayerState::Idle;
}

void kx_FirstPersonController::DoSlide() {
    // With the default slideTime the pause is 0.9 seconds from the end of the last slide. During
    // one, the infinite stamp makes the difference negative infinity, which refuses too.
    if (Time::Now() - lastSlideTime < slideTime * SlideCoolDown) return;
    const Vector3 toes = Self().Position() - feetPositionOffset + Self().Forward() * m_CharacterController->Radius();
    // With a wall within a metre of the toes he stays in the crouch that FollowCrouchWish has just
    // set.
    if (engine::Physics::Raycast(toes, Self().Forward(), SlideClearance, Obstacles())) return;

    slideForce = slideSpeed;
    SetSpeed(slideSpeed);
    State = PlayerState::Sliding;
    const auto guns = player_->gunManager;
    if (guns && guns->HeadAnimator) guns->HeadAnimator->Play("slide-start");
    m_AudioSource->PlayOneShot(slideSound, SlideVolume);
    mouseLook.UseOnlyCameraRotation();
    // No other slide may begin before this one's end is stamped, even if it is cut short.
    lastSlideTime = engine::Infinity;
    // The timer is not cancelled when a knock or a ladder cuts the slide short, so the stamp and
    // the camera are still put right.
    Invoke("EndSlide", slideTime, &kx_FirstPersonController::EndSlide);
}

void kx_FirstPersonController::EndSlide() {
    // Any other state came from something that interrupted the slide and must stay. Crouching is
    // still set after a full slide, so FollowCrouchWish stands him up if the wish has gone.
    if (State == PlayerState::Sliding) State = PlayerState::Crouching;
    lastSlideTime = Time::Now();
    mouseLook.PortBodyOrientationToCamera();
}
