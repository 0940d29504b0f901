/*
 * Puts one gate, IsListening, in front of the named actions and the movement and look axes, so
 * that they read as idle while a menu or the chat has the input. Actions go through
 * GetInputManager to kx_Input, which looks the binding up by name. Run can read the stick instead,
 * if the input asset says so.
 */
#include "game/player/input/game_input.h"

#include "engine/input/input.h"
#include "game/ground/settings/game_data.h"
#include "game/player/hud/menu_state.h"
#include "game/player/input/input.h"
#include "game/player/input/input_data.h"

namespace {

// The layout, not the device that moved last, decides which axis is read.
float LookAxis(std::string_view gamePadAxis, std::string_view mouseAxis) {
    if (!kx_GameInput::IsListening()) return 0.0f;
    return engine::Input::GetAxis(kx_Input::isGamePad() ? gamePadAxis : mouseAxis);
}

}  // namespace

bool kx_GameInput::IsListening() {
    const auto menu = kx_MenuState::Instance();
    // Without a menu state in the scene this is false, so input stays silent there.
    return menu && menu->isCursorLocked && !kx_GameData::Instance()->isChating;
}

bool kx_GameInput::GetInputManager(std::string_view key, GameInputType inputType) {
    if (!IsListening()) return false;
    if (inputType == GameInputType::Down) return kx_Input::isButtonDown(key);
    // Whatever is neither Down nor Up counts as Hold.
    return inputType == GameInputType::Up ? kx_Input::isButtonUp(key) : kx_Input::isButton(key);
}

bool kx_GameInput::Crouch(GameInputType inputType) {
    return GetInputManager("Crouch", inputType);
}

bool kx_GameInput::Jump(GameInputType inputType) {
    return GetInputManager("Jump", inputType);
}

bool kx_GameInput::Interact(GameInputType inputType) {
    return GetInputManager("Interact", inputType);
}

bool kx_GameInput::Run(GameInputType inputType) {
    if (KRTA::InputManager::kx_InputData::Instance()->runWithButton) return GetInputManager("Run", inputType);
    // The stick must be all the way forward: 0.9 is still walking. The inputType plays no part
    // here.
    return engine::Input::GetAxis("Vertical") >= 1.0f;
}

float kx_GameInput::Vertical() {
    return IsListening() ? kx_Input::VerticalAxis() : 0.0f;
}

float kx_GameInput::Horizontal() {
    return IsListening() ? kx_Input::HorizontalAxis() : 0.0f;
}

float kx_GameInput::MouseX() {
    return LookAxis("PC X", "Mouse X");
}

float kx_GameInput::MouseY() {
    return LookAxis("PC Y", "Mouse Y");
}

bool kx_GameInput::HasGamePad() {
    return kx_Input::isGamePad();
}
