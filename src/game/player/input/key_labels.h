#pragma once

#include "game/player/input/button_data.h"

namespace KRTA::InputManager {

/// The key as players call it, in their language: Mouse0 reads "Left mouse", Alpha1 "1", LeftShift "Left Shift".
std::string KeyLabel(engine::KeyCode key);

/// The key or axis on one side of a binding, as the player reads it.
std::string BindingLabel(const ButtonData& binding, bool primary);

/// The binding's description in the player's language.
std::string ActionLabel(const ButtonData& binding);

}  // namespace KRTA::InputManager
