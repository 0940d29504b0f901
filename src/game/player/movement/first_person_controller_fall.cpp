#include "engine/audio/audio_source.h"
#include "game/ground/events/event_handler.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/movement/first_person_controller.h"
#include "game/player/object/player_references.h"

namespace {

constexpr float ShortestFallSeconds = 0.4f;
constexpr float DamageOfDeathFall = 100.0f;
constexpr float QuietestLanding = 0.05f;

}  // namespace

/// Runs after each move, so that no frame rate can hide a landing or a peak.
void kx_FirstPersonController::TrackFall() {
    const bool grounded = isGrounded();
    const float height = Self().Position().y;
    const bool leftGround = m_PreviouslyGrounded && !grounded;
    if (leftGround || isClimbing) {
        HigherPointOnJump = height;
        fallingTime = Time::Now();
    }
    // He was pressed to the ground, and must not start the fall at that speed.
    if (leftGround && !m_Jumping) m_MoveDir.y = 0.0f;
    HigherPointOnJump = std::max(HigherPointOnJump, height);

    if (grounded && (!m_PreviouslyGrounded || m_Jumping)) Land();
    m_PreviouslyGrounded = grounded;
}

void kx_FirstPersonController::Land() {
    if (!FallDamage || !haslanding) {
        m_AudioSource->PlayOneShot(landSound);
    } else if (!m_PreviouslyGrounded) {
        EvaluateFall();
    }
    haslanding = true;
    m_MoveDir.y = 0.0f;
    m_Jumping = jumpedFromPlatform = false;
    if (State == PlayerState::Jumping || State == PlayerState::Walking || State == PlayerState::Running) {
        State = Crouching ? PlayerState::Crouching : PlayerState::Idle;
    }
}

void kx_FirstPersonController::EvaluateFall() {
    // A launch that is still to come keeps its protection.
    if (std::exchange(JumpImmune, hasPlatformJump)) return;
    if (Time::Now() - fallingTime < ShortestFallSeconds) return;

    const float drop = HigherPointOnJump - Self().Position().y;
    const float severity = drop / DeathFallDistance;
    kx_EventHandler::OnSmallImpactEvent(std::abs(m_MoveDir.y));
    m_AudioSource->PlayOneShot(landSound, engine::Clamp(severity, QuietestLanding, 1.0f));
    if (drop > SafeFallDistance) {
        player_->playerHealthManager->GetFallDamage(engine::FloorToInt(severity * DamageOfDeathFall));
    }
}
