/*
 * Moves the capsule once in each physics step. The input gives a speed and a direction, the ground
 * or air branch turns them into m_MoveDir, and TrackFall then looks at where the move ended.
 * m_MoveDir is a velocity that outlives the step: the ground branch rewrites it, while the air
 * branch keeps its height part and adds gravity. Jump wishes wait until a step begins on the
 * ground.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/ground/events/event_handler.h"
#include "game/player/movement/first_person_controller.h"

namespace {

/// Steeper than this is a wall, which nobody stands on.
constexpr float WallAngle = 88.0f;
/// Of the capsule's radius.
constexpr float GroundProbeSize = 0.1f;
constexpr float GroundProbeReach = 0.3f;

}  // namespace

void kx_FirstPersonController::OnFixedUpdate() {
    // During a carry MoveTo sets the position itself, and a move from here would fight it.
    if (Finish || MoveToStarted || !m_CharacterController->Enabled()) return;

    SetSpeed(GetInput());
    if (isClimbing) {
        ClimbLadder();
    } else {
        const Vector3 desiredMove = DesiredMove();
        isGrounded() ? MoveOnGround(desiredMove) : MoveInAir(desiredMove);
        const engine::CollisionFlags touched = m_CharacterController->Move(m_MoveDir * Time::Delta());
        // Or he would hang under a ceiling for the rest of the rise.
        if (touched.above) m_MoveDir.y = std::min(m_MoveDir.y, 0.0f);
    }
    TrackFall();
}

/// The input as a direction along the ground.
Vector3 kx_FirstPersonController::DesiredMove() const {
    const Vector3 wanted = Self().Forward() * m_Input.y + Self().Right() * m_Input.x;
    if (!isGrounded()) return wanted;
    const engine::CharacterController& capsule = *m_CharacterController;
    const auto ground =
        engine::Physics::SphereCast(Self().TransformPoint(capsule.Center()), capsule.Radius() * GroundProbeSize,
                                    engine::Axis::Down, capsule.Height() / 2.0f + GroundProbeReach);
    // The edge of a stair is no slope.
    const bool isSlope = ground && engine::Angle(engine::Axis::Up, ground->normal) <= capsule.slopeLimit;
    // The projection also shortens the horizontal part. On a slope of 30 degrees a full push keeps
    // 0.75 of it, so a speed of 3.5 covers about 2.6 metres a second along the map.
    return isSlope ? engine::ProjectOnPlane(wanted, ground->normal) : wanted;
}

void kx_FirstPersonController::MoveOnGround(const Vector3& desiredMove) {
    // The downward press keeps him in contact on stairs and downhill, where a level move would
    // leave the ground. Jump overwrites it.
    m_MoveDir = {desiredMove.x * speed_, -m_StickToGroundForce, desiredMove.z * speed_};
    if (m_Jump || hasPlatformJump) Jump();
    PushOffSteepSlope();
}

void kx_FirstPersonController::Jump() {
    if (hasPlatformJump) {
        // The pad wins over an ordinary jump. Only the horizontal parts are scaled by the speed:
        // direction (0.5, 1, 0), force 4 and speed 7 give (14, 4, 0).
        m_MoveDir = jumpDirection * PlatformJumpForce * Vector3(speed_, 1.0f, speed_);
        jumpedFromPlatform = true;
    } else {
        m_MoveDir.y = jumpSpeed;
    }
    m_AudioSource->PlayOneShot(jumpSound);
    m_Jump = hasPlatformJump = false;
    m_Jumping = true;
    if (State != PlayerState::Knocked) State = PlayerState::Jumping;
    lastJumpTime = Time::Now();
    kx_EventHandler::OnJump();
}

void kx_FirstPersonController::PushOffSteepSlope() {
    const float steepness = engine::Angle(engine::Axis::Up, surfaceNormal);
    if (steepness <= m_CharacterController->slopeLimit || steepness >= WallAngle) return;
    // Subtracting the uphill direction pushes him downhill. At 60 degrees its length is 0.87,
    // which makes about 9.5 metres a second with a slideSpeed of 10.
    m_MoveDir -= engine::ProjectOnPlane(engine::Axis::Up, surfaceNormal) * (slideSpeed + 1.0f + Time::Delta());
    m_MoveDir.y -= std::max(surfacePoint.y, 0.0f);
}

void kx_FirstPersonController::MoveInAir(const Vector3& desiredMove) {
    if (Crouching && HasHeadroom()) {
        // Without this, a toggled crouch would come back on landing.
        wantsCrouch_ = false;
        StandUp();
    }
    Vector3 sideways = desiredMove * speed_ * AirControlMultiplier;
    if (jumpedFromPlatform) sideways += jumpDirection * PlatformJumpForce;
    // With the default multiplier and normal gravity, a step of 0.02 seconds takes off about 0.39.
    // A jump at 6 therefore rises roughly 0.9 metres.
    const float fall = engine::Physics::Gravity().y * m_GravityMultiplier * Time::Delta();
    m_MoveDir = {sideways.x, m_MoveDir.y + fall, sideways.z};
}

void kx_FirstPersonController::PlatformJump(float force, const Vector3& direction) {
    PlatformJumpForce = force;
    jumpDirection = direction;
    // The launch itself waits for the next step on the ground; the immunity lasts until
    // EvaluateFall uses it up.
    hasPlatformJump = JumpImmune = true;
}

void kx_FirstPersonController::OnControllerHit(const engine::ControllerHit& hit) {
    surfaceNormal = hit.normal;
    surfacePoint = hit.point;
}
