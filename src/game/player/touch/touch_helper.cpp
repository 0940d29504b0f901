/*
 * Turns presses of the on-screen buttons into events and state for other components, and decides
 * when the canvas with those buttons is on. Spawn, death, round end and pause set one flag,
 * wanted_, and OnFrame combines it with the input mode and the presence of a local player. Button
 * handlers raise their own event first, where they have one, and then the general onMobileButton.
 * The static functions serve camera turning: they pick a finger that is not listed in
 * ActiveIgnoreTouches and clamp a pitch.
 */
#include "game/player/touch/touch_helper.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/ground/events/event_handler.h"
#include "game/player/hud/menu_state.h"
#include "game/player/input/input.h"
#include "game/player/object/player_references.h"

using KRTA::Mobile::FPSMobileButton;

REGISTER_COMPONENT(kx_TouchHelper);

void kx_TouchHelper::Describe(engine::Type<kx_TouchHelper>& type) {
    type.Field("m_Canvas", &kx_TouchHelper::m_Canvas)
        .Field("FireDown", &kx_TouchHelper::FireDown, engine::Transient)
        .Field("isAim", &kx_TouchHelper::isAim, engine::Transient);
    type.Action("OnFirePressed", &kx_TouchHelper::OnFirePressed)
        .Action("OnFireReleased", &kx_TouchHelper::OnFireReleased)
        .Action("OnFireClicked", &kx_TouchHelper::OnFireClicked)
        .Action("OnReloadClicked", &kx_TouchHelper::OnReloadClicked)
        .Action("OnCrouchClicked", &kx_TouchHelper::OnCrouchClicked)
        .Action("OnJumpClicked", &kx_TouchHelper::OnJumpClicked)
        .Action("OnKitClicked", &kx_TouchHelper::OnKitClicked)
        .Action("OnPauseClick", &kx_TouchHelper::OnPauseClick)
        .Action("OnScoreboardClick", &kx_TouchHelper::OnScoreboardClick)
        .Action("SetAim", &kx_TouchHelper::SetAim)
        .Action("OnChat", &kx_TouchHelper::OnChat);
}

Ref<kx_TouchHelper> kx_TouchHelper::Instance() {
    return engine::Singleton<kx_TouchHelper>();
}

void kx_TouchHelper::OnCreate() {
    if (!m_Canvas) m_Canvas = GetComponentInParent<engine::Canvas>();
    // The events are static and outlive this object, so whatever is added here under this must be
    // removed in OnDestroy.
    kx_EventHandler::onLocalPlayerSpawn.Add(this, &kx_TouchHelper::OnLocalSpawn);
    kx_EventHandler::onLocalPlayerDeath.Add(this, [this] { Show(false); });
    kx_EventHandler::OnRoundEnd.Add(this, [this] { Show(false); });
    kx_EventHandler::onGamePause.Add(this, &kx_TouchHelper::OnGamePause);
    // Stays hidden until a spawn or the end of a pause asks for the controls.
    Show(false);
}

void kx_TouchHelper::OnDestroy() {
    kx_EventHandler::onLocalPlayerSpawn.RemoveAll(this);
    kx_EventHandler::onLocalPlayerDeath.RemoveAll(this);
    kx_EventHandler::OnRoundEnd.RemoveAll(this);
    kx_EventHandler::onGamePause.RemoveAll(this);
}

void kx_TouchHelper::OnFrame() {
    // The player may switch between the mouse and the on-screen controls at any time. Without a body, as while he
    // chooses the operator for a new team, there is nothing for them to move.
    if (m_Canvas) m_Canvas->SetEnabled(wanted_ && !kx_Input::UsesBindings() && kx_PlayerReferences::LocalPlayer());
}

void kx_TouchHelper::Show(bool show) {
    wanted_ = show;
    // A fire button hidden while held may get no release, and the trigger would stay down.
    if (!show) FireDown = false;
    // Applies the change at once instead of a frame later.
    OnFrame();
}

void kx_TouchHelper::OnLocalSpawn() {
    const auto menu = kx_MenuState::Instance();
    // Spawning under an open menu leaves the controls hidden; OnGamePause(false) shows them when
    // it closes.
    if (menu && menu->isPaused()) return;
    Show(true);
    isAim = false;
    FireDown = false;
    Log::Info("Set default mobile buttons in kx_TouchHelper");
}

void kx_TouchHelper::OnGamePause(bool paused) {
    Show(!paused);
}

void kx_TouchHelper::OnFirePressed() {
    // Set before the events, so their subscribers already see the trigger down. One press raises
    // OnFireClick, then Fire, then FireHold.
    FireDown = true;
    OnFireClicked();
    OnMobileButton(FPSMobileButton::FireHold);
}

void kx_TouchHelper::OnFireReleased() {
    FireDown = false;
    OnMobileButton(FPSMobileButton::FireReleased);
}

void kx_TouchHelper::OnFireClicked() {
    OnFireClick();
    OnMobileButton(FPSMobileButton::Fire);
}

void kx_TouchHelper::OnReloadClicked() {
    OnReload();
    OnMobileButton(FPSMobileButton::Reload);
}

void kx_TouchHelper::OnCrouchClicked() {
    OnCrouch();
    OnMobileButton(FPSMobileButton::Crouch);
}

void kx_TouchHelper::OnJumpClicked() {
    OnJump();
    OnMobileButton(FPSMobileButton::Jump);
}

void kx_TouchHelper::OnKitClicked() {
    OnKit();
    OnMobileButton(FPSMobileButton::Kit);
}

void kx_TouchHelper::OnPauseClick() {
    OnPause();
    OnMobileButton(FPSMobileButton::Pause);
}

void kx_TouchHelper::OnScoreboardClick() {
    OnScoreboard();
}

void kx_TouchHelper::SetAim() {
    // A toggle: one tap starts aiming and the next ends it, so a spawn has to reset it.
    isAim = !isAim;
    OnMobileButton(FPSMobileButton::Aim);
}

void kx_TouchHelper::OnChat() {
    OnChatOpen();
    OnMobileButton(FPSMobileButton::Chat);
}

const List<int>& kx_TouchHelper::GetValuesFromTouches() {
    // One list serves all callers and the next call overwrites it, so copy the ids if they must
    // outlast that.
    static List<int> touches;
    touches.clear();
    for (const engine::Touch& touch : engine::Input::Touches()) touches.Add(touch.fingerId);
    return touches;
}

int kx_TouchHelper::GetUsableTouch() {
    const auto hub = Instance();
    List<int> free;
    for (const int finger : GetValuesFromTouches()) {
        if (!hub || !hub->ActiveIgnoreTouches.Contains(finger)) free.Add(finger);
    }
    // Forgetting the old finger here means that the next touch is chosen afresh.
    if (free.empty()) return m_Touch = -1;
    // The finger is changed only when the last one is gone or ignored, so the camera does not jump
    // between two. With fingers 0 and 1 down and 0 on a button, 1 is chosen, and it stays chosen
    // even if 0 becomes free.
    if (!free.Contains(m_Touch)) m_Touch = free[0];
    return m_Touch;
}

Quaternion kx_TouchHelper::ClampRotationAroundXAxis(Quaternion q, float min, float max) {
    // With w scaled to 1, x is the tangent of half the pitch, for a rotation about the x axis
    // alone; w must not be zero. For example, x = 1 is a pitch of 90 degrees, and a max of 80
    // turns x into tan(40°), about 0.84. The result is not of unit length.
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1.0f;
    const float pitch = engine::Clamp(2.0f * engine::RadiansToDegrees * std::atan(q.x), min, max);
    q.x = std::tan(0.5f * engine::DegreesToRadians * pitch);
    return q;
}
