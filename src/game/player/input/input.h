#pragma once

#include "game/player/input/button_data.h"

/// The named bindings ("Fire", "Reload", ...) of keyboard, mouse and gamepad.
class kx_Input {
public:
    /// Chooses the layout from the connected devices and loads its bindings.
    static void Initialize();
    /// Chooses the controller layout whatever is connected.
    static void ForceController();
    /// What a scene does when it opens: one of the two above, as the ForceController setting says.
    static void SetUpScene();
    static KRTA::InputManager::InputType GetInputType();
    /// Gives the menus a cursor that the stick moves, when the layout is a gamepad's.
    static void CheckGamePadRequired();

    static bool isButton(std::string_view keyName);
    static bool isButtonDown(std::string_view keyName);
    static bool isButtonUp(std::string_view keyName);

    static bool isGamePad();
    /// Whether the game is played through bindings (a gamepad, or mouse and keyboard) rather than with the
    /// on-screen controls.
    static bool UsesBindings();
    /// The first key or axis of a binding as the player reads it ("Left Shift"), for prompts.
    static std::string GetButtonName(std::string_view keyName);

    /// Opposite keys held together give 0.5.
    static float VerticalAxis();
    static float HorizontalAxis();
};
