#pragma once

#include "game/prelude.h"

namespace engine {
class Canvas;
}

namespace KRTA::Mobile {

NAMED_ENUM(FPSMobileButton, MovementJoystick, Fire, FireHold, FireReleased, Reload, Aim, Jump, Crouch, Kit, Pause,
           WeaponLeft, WeaponRight, Chat, Voice);

}  // namespace KRTA::Mobile

/// The hub of the on-screen controls of a match. Its buttons raise the static events below, to which the components
/// that read the matching key bindings subscribe; the weapon reads FireDown and isAim itself. The controls show while
/// the local player lives and the game is played with them, not with bindings.
class kx_TouchHelper : public engine::Component {
public:
    static void Describe(engine::Type<kx_TouchHelper>& type);
    /// None in a scene without on-screen controls.
    static Ref<kx_TouchHelper> Instance();

    // The buttons' handlers.
    /// The fire button went down: one press of the trigger, then FireDown until it is released.
    void OnFirePressed();
    void OnFireReleased();
    void OnFireClicked();
    void OnReloadClicked();
    void OnCrouchClicked();
    void OnJumpClicked();
    void OnKitClicked();
    void OnPauseClick();
    void OnScoreboardClick();
    void SetAim();
    /// Opens or closes the match chat's input.
    void OnChat();
    void OnMobileButton(KRTA::Mobile::FPSMobileButton button) { onMobileButton(button); }

    /// The finger that turns the camera, or -1: the first one down that did not start on a button, kept while it
    /// touches.
    static int GetUsableTouch();
    /// The ids of the fingers on the screen, in order, in a list that is reused.
    static const List<int>& GetValuesFromTouches();
    /// The pitch of `rotation` (w scaled to 1), clamped to `min`..`max` degrees.
    static Quaternion ClampRotationAroundXAxis(Quaternion rotation, float min, float max);

    static inline Event<> OnFireClick, OnReload, OnCrouch, OnJump, OnKit, OnPause, OnScoreboard, OnChatOpen;
    static inline Event<KRTA::Mobile::FPSMobileButton> onMobileButton;

    /// Off while the controls are not in use; by default the nearest canvas above.
    Ref<engine::Canvas> m_Canvas;
    bool FireDown = false;
    bool isAim = false;
    /// Fingers that came down on a button and must not turn the camera.
    List<int> ActiveIgnoreTouches;

    /// Whether the controls would show now: the local player lives, no menu covers them and the round goes on.
    bool IsWanted() const { return wanted_; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnLocalSpawn();
    void OnGamePause(bool paused);
    void Show(bool show);

    static inline int m_Touch = -1;
    bool wanted_ = false;
};
