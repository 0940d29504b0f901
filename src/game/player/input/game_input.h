#pragma once

#include "game/prelude.h"

NAMED_ENUM(GameInputType, Down, Up, Hold);

/// The bindings as a match reads them: silent while a menu has the cursor or the chat is open.
class kx_GameInput {
public:
    /// Whether neither a menu nor the chat has the input.
    static bool IsListening();
    static bool GetInputManager(std::string_view key, GameInputType inputType = GameInputType::Down);

    static bool Crouch(GameInputType inputType = GameInputType::Down);
    static bool Jump(GameInputType inputType = GameInputType::Down);
    static bool Interact(GameInputType inputType = GameInputType::Down);
    static bool Run(GameInputType inputType = GameInputType::Hold);

    static float Vertical();
    static float Horizontal();
    static float MouseX();
    static float MouseY();
    static bool HasGamePad();
};
