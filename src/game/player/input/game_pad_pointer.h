#pragma once

#include "engine/input/key_code.h"
#include "engine/ui/pointer.h"
#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"

namespace KRTA::InputManager {

/// The menu cursor of a player who has only a gamepad: a picture that the left stick moves, kept inside the screen.
/// The in-match menus show it while they are open.
class kx_GamePadPointer : public engine::Component {
public:
    static void Describe(engine::Type<kx_GamePadPointer>& type);
    /// None in a scene without one.
    static Ref<kx_GamePadPointer> Instance();
    /// Shows or hides the cursor of the scene, if it has one, while a gamepad layout is in use.
    static void SetActiveIfGamePad(bool active);

    /// Canvas units that the cursor moves in a frame with the stick held all the way.
    float Resposiveness = 2.0f;
    /// Frames over which the stick is averaged.
    int smoothing = 2;
    /// The visible cursor.
    Ref<Object> UIObject;
    int iteration = 0;
    List<float> horizontalTraces, verticalTraces;
    /// The cursor moves only while this is set.
    bool isActive = true;

    void SetActive(bool active);
    /// Where the cursor points, in pixels from the screen's bottom left.
    Vector2 Position() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Puts a cursor that has left the screen back at its edge; false when it was inside.
    bool KeepInside();

    Ref<engine::RectTransform> rectTransform;
};

/// Drives the menus with the gamepad cursor in place of the mouse and the touch screen: what lies under the cursor is
/// hovered, and the submit button presses it and, when released, submits it.
class kx_GamePadPointerModule : public engine::PointerModule {
public:
    static void Describe(engine::Type<kx_GamePadPointerModule>& type);
    static Ref<kx_GamePadPointerModule> Instance();

    /// The click button.
    engine::KeyCode submitButton = engine::KeyCode::JoystickButton0;
    /// Seconds within which presses count as one multiple click.
    float multipleClicksTimeout = 0.5f;
    /// Where the cursor pointed in the last frame, in pixels.
    Vector2 screenPos{0.0f};

    void Process() override;
    const engine::Pointer& PointerState() const { return pointer; }

private:
    void OnStart() override;
    void OnDisable() override;
    /// Runs only where the input asset asks for gamepad navigation; else it and the cursor stand down.
    void CheckImplementation();

    engine::Pointer pointer{0};
    /// The layout is not a gamepad's, so the mouse and the touch screen have the menus.
    bool standingAside_ = false;
};

}  // namespace KRTA::InputManager
