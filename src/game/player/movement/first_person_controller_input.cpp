/*
 * Turns keys, the on-screen stick and buttons into wishes, a move input and a gait.
 * ReadJumpAndCrouch runs once a frame and stores the wishes in m_Jump and wantsCrouch_, so a press
 * between two physics steps is not lost. GetInput runs in the physics step, sets m_Input and
 * State, and returns the speed for SetSpeed. A slide overrides both paths until it ends.
 */
#include "game/player/health/player_health_manager.h"
#include "game/player/input/game_input.h"
#include "game/player/input/input.h"
#include "game/player/movement/first_person_controller.h"
#include "game/player/object/player_references.h"
#include "game/player/touch/joystick.h"

namespace {

constexpr float FullRunFov = 8.0f;
constexpr float RunFovRate = 6.0f;
/// The on-screen stick reaches beyond 1 forward, which is how a thumb pushed to the edge runs.
constexpr float StickReach = 1.25f;

}  // namespace

void kx_FirstPersonController::ReadJumpAndCrouch() {
    if (State == PlayerState::Sliding) {
        // With the default values a slide falls from 10 to about 2.5 in its 0.75 seconds. The
        // early return ignores the jump and crouch keys meanwhile.
        slideForce -= Time::Delta() * slideFriction;
        SetSpeed(slideForce);
        return;
    }

    if (kx_Input::UsesBindings()) {
        const bool mayJump = Time::Now() - lastJumpTime > JumpMinRate && State != PlayerState::Knocked;
        // Only set here, never cleared: a press in mid-air waits and is used by the first step on
        // the ground.
        if (mayJump && kx_GameInput::Jump(GameInputType::Down)) m_Jump = true;

        if (KeepToCrouch) {
            wantsCrouch_ = kx_GameInput::Crouch(GameInputType::Hold);
        } else if (kx_GameInput::Crouch(GameInputType::Down)) {
            OnCrouchClicked();
        }
    }
    // Needed for touch as well, as the button only changes the wish. Asking again each frame lets
    // him stand up as soon as a low ceiling is behind him.
    FollowCrouchWish();
}

void kx_FirstPersonController::OnJump() {
    const bool mayJump = Time::Now() - lastJumpTime > JumpMinRate;
    if (mayJump && State != PlayerState::Crouching && State != PlayerState::Knocked) m_Jump = true;
}

void kx_FirstPersonController::OnCrouchClicked() {
    if (CanChangePosture()) wantsCrouch_ = !wantsCrouch_;
}

Vector2 kx_FirstPersonController::ReadMoveAxes() {
    if (!isControlable || player_->playerHealthManager->IsReviving) return {};
    if (kx_Input::UsesBindings()) return {kx_GameInput::Horizontal(), kx_GameInput::Vertical()};
    if (!m_Joystick) {
        // A stick found for the first time may still hold a push from before he could walk: it starts from the
        // middle.
        m_Joystick = kx_Joystick::Instance();
        if (m_Joystick) m_Joystick->Center();
        return {};
    }
    if (!kx_GameInput::IsListening()) return {};
    return Vector2(m_Joystick->Horizontal(), m_Joystick->Vertical()) * StickReach;
}

/// Sets the move input and the state that goes with it, and returns the speed before the weapon's weight.
float kx_FirstPersonController::GetInput() {
    if (RunFovEffect) {
        // Closes a share of the remaining gap: with a step of 0.02 seconds that is 12 percent, so
        // 0 goes to 0.96 on the way to 8.
        RunFov = engine::Lerp(RunFov, State == PlayerState::Running ? FullRunFov : 0.0f, RunFovRate * Time::Delta());
    }
    if (State == PlayerState::Sliding) {
        m_Input = {0.0f, 1.0f};
        return slideForce;
    }

    const Vector2 axes = ReadMoveAxes();
    // Keeps a diagonal from being faster: (1, 1) becomes about (0.71, 0.71). ChooseGait gets the
    // unclamped axes, because the stick shows a run by exceeding 1.
    m_Input = engine::ClampLength(axes, 1.0f);
    if (State == PlayerState::Knocked) return KnockedSpeed;
    if (State != PlayerState::Climbing) ChooseGait(axes);
    if (Crouching) return crouchSpeed;
    return State == PlayerState::Running ? runSpeed : WalkSpeed;
}

void kx_FirstPersonController::ChooseGait(const Vector2& axes) {
    if (Crouching) return;
    const bool forward = axes.y > 0.0f;
    // With a reach of 1.25, the stick runs once it is pushed more than four fifths forward.
    const bool run = kx_Input::UsesBindings() ? kx_GameInput::Run(GameInputType::Hold) : axes.y > 1.0f;
    if (forward && run) {
        State = PlayerState::Running;
    } else if (State == PlayerState::Standing) {
        // UpdatePosture ends Standing when the eye has risen. Walking must not replace it before
        // that, but running may.
        return;
    } else if (forward) {
        State = PlayerState::Walking;
    } else if (State != PlayerState::Jumping && (isGrounded() || axes != Vector2(0.0f))) {
        // Moving only sideways or backwards also counts as Idle, though m_Input still moves him. A
        // jump keeps its state until Land.
        State = PlayerState::Idle;
    }
}
