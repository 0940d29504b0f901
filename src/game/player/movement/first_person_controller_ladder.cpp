/*
 * Takes the player onto a ladder, along it and off again. Touching an end trigger toggles
 * climbing, so the same event serves for getting on and for leaving. While he climbs, ClimbLadder
 * replaces the walking part of the physics step, and it starts MoveTo whenever the ladder has a
 * point pending. MoveToStarted keeps physics steps and further triggers out until that carry is
 * over.
 */
#include "engine/physics/character_controller.h"
#include "game/ground/events/event_handler.h"
#include "game/player/items/ladder.h"
#include "game/player/movement/first_person_controller.h"

namespace {

constexpr float JumpOffSpeed = 30.0f;
constexpr float CarrySeconds = 1.5f;
/// Fractions of that time. The carry closes in ever faster, so it has arrived long before the end.
constexpr float CarryImpactAt = 0.6f;
constexpr float CarryEndsAt = 0.7f;

}  // namespace

void kx_FirstPersonController::OnTriggerEnter(engine::Collider& other) {
    Object& trigger = other.Self();
    const auto ladder = other.GetComponentInParent<kx_Ladder>();
    if (!player_ || !ladder || !ladder->CanUse() || MoveToStarted || State == PlayerState::Knocked) return;
    const bool atTop = trigger.Name() == kx_Ladder::TopTriggerName;
    if (!atTop && trigger.Name() != kx_Ladder::BottomTriggerName) return;

    m_Ladder = ladder;
    ladder->InsertionPoint = trigger;
    // Someone getting on is given a point to be carried to. A climber who meets the top is carried
    // onto it, and one who meets the bottom just lets go.
    if (!isClimbing) {
        atTop ? ladder->ToMiddle() : ladder->ToBottom();
    } else if (atTop) {
        ladder->SetToTop();
        StartRoutine(MoveTo(ladder->GetCurrent(), true));
    } else {
        ladder->HasPending = false;
    }
    ToggleClimbing();
}

void kx_FirstPersonController::ToggleClimbing() {
    isClimbing = !isClimbing;
    State = isClimbing ? PlayerState::Climbing : PlayerState::Idle;
    m_MoveDir = Vector3(0.0f);
    m_Jump = m_Jumping = jumpedFromPlatform = wantsCrouch_ = false;
    SetCrouching(false);
}

Ref<Object> kx_FirstPersonController::LadderFacing() const {
    return isClimbing && m_Ladder ? m_Ladder->InsertionPoint : Ref<Object>();
}

void kx_FirstPersonController::ClimbLadder() {
    if (!m_Ladder) return ToggleClimbing();
    if (m_Ladder->HasPending) {
        StartRoutine(MoveTo(m_Ladder->GetCurrent(), false));
        return;
    }

    // Neither the weapon's weight nor speed_ counts here; climbSpeed alone sets the pace.
    m_MoveDir = m_Ladder->Self().Forward() * m_Input.y * climbSpeed;
    if (m_Jump) {
        // Taken before the toggle, after which LadderFacing is empty. The launch is set after it,
        // because the toggle zeroes m_MoveDir.
        const Vector3 away = -LadderFacing()->Forward();
        ToggleClimbing();
        m_Ladder->JumpOut();
        // The push away lasts a single step, about 0.6 metres at 0.02 seconds, since the next step
        // rebuilds the sideways motion from the input.
        m_MoveDir = away * JumpOffSpeed + engine::Axis::Up * jumpSpeed;
        lastJumpTime = Time::Now();
    }
    m_CharacterController->Move(m_MoveDir * Time::Delta());
}

Routine kx_FirstPersonController::MoveTo(Vector3 position, bool down) {
    MoveToStarted = true;
    // Ends at 0.7 of 1.5 seconds, so after about 1.05 seconds.
    for (float progress = 0.0f; progress < CarryEndsAt;) {
        co_await engine::NextPhysicsStep();
        progress += Time::PhysicsStep / CarrySeconds;
        Self().SetPosition(engine::Lerp(Self().Position(), position, progress));
        if (progress >= CarryImpactAt && std::exchange(down, false)) kx_EventHandler::OnSmallImpactEvent(1.0f);
    }
    // TrackFall did not run during the carry. Without a fresh peak and time, the next landing
    // would be measured from old values.
    HigherPointOnJump = position.y;
    fallingTime = Time::Now();
    if (m_Ladder) m_Ladder->HasPending = false;
    MoveToStarted = false;
}
