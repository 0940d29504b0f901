/*
 * Chooses a binding layout for the scene and answers queries about named bindings from it.
 * SetUpScene picks the layout from a setting or from the connected joysticks, and UseLayout hands
 * it to the shared kx_InputData, which loads the live bindings. Later queries go to that same
 * object, so a change of layout shows in all of them. Button queries are silent while the
 * rebinding screen captures an input.
 */
#include "game/player/input/input.h"

#include "engine/input/input.h"
#include "engine/input/mouse_capture.h"
#include "game/ground/settings/properties_keys.h"
#include "game/ground/utility/utility_helper.h"
#include "game/player/input/input_data.h"
#include "game/player/input/input_ui.h"
#include "game/player/input/key_labels.h"

using KRTA::InputManager::InputType;
using KRTA::InputManager::kx_InputData;

namespace {

constexpr float OppositeKeysValue = 0.5f;

// A gamepad layout returns the stick's value as it is. Otherwise two bindings make the axis: the
// positive one alone gives 1, the negative one alone -1, neither 0.
float MovementAxis(std::string_view stickAxis, std::string_view positive, std::string_view negative) {
    if (kx_Input::isGamePad()) return engine::Input::GetAxis(stickAxis);
    const bool towards = kx_Input::isButton(positive);
    const bool away = kx_Input::isButton(negative);
    if (towards) return away ? OppositeKeysValue : 1.0f;
    return away ? -1.0f : 0.0f;
}

void UseLayout(InputType type) {
    // The layout must be set first: Initialize copies the bindings from it and derives the storage
    // key from it.
    kx_InputData::Instance()->SetLayout(type);
    kx_InputData::Instance()->Initialize();
}

// The folders below the soldier ask the layout through the helper.
[[maybe_unused]] const bool GamePadLayoutInstalled = (kx_UtilityHelper::GamePadLayout = &kx_Input::isGamePad, true);

}  // namespace

void kx_Input::Initialize() {
    UseLayout(GetInputType());
}

void kx_Input::ForceController() {
    UseLayout(InputType::PCController);
    // This has to follow UseLayout, because it reads the live bindings made there and does nothing
    // without them.
    CheckGamePadRequired();
}

void kx_Input::SetUpScene() {
    engine::MouseCapture::SetEnabled(PropertiesKeys::GetBool(PropertiesKeys::UserSettings::MouseCapture));
    // The setting wins over detection, so the joystick names are not looked at in this case.
    if (PropertiesKeys::GetBool(PropertiesKeys::UserSettings::ForceController)) return ForceController();
    Initialize();
    CheckGamePadRequired();
}

InputType kx_Input::GetInputType() {
    InputType type = InputType::Keyboard;
    for (const std::string& name : engine::Input::JoystickNames()) {
        Log::Info("Joystick: {}", name);
        // Empty names are skipped: a list with one empty name still gives Keyboard, while one with
        // any other name gives Xbox, whatever the make.
        if (!name.empty()) type = InputType::Xbox;
    }
    return type;
}

bool kx_Input::isButton(std::string_view keyName) {
    // Otherwise the key pressed to rebind an action could also trigger the action it is bound to.
    return !kx_InputUI::IsCapturing() && kx_InputData::Instance()->GetButton(keyName);
}

bool kx_Input::isButtonDown(std::string_view keyName) {
    return !kx_InputUI::IsCapturing() && kx_InputData::Instance()->GetButtonDown(keyName);
}

bool kx_Input::isButtonUp(std::string_view keyName) {
    return !kx_InputUI::IsCapturing() && kx_InputData::Instance()->GetButtonUp(keyName);
}

bool kx_Input::isGamePad() {
    // This is the chosen layout, so a forced controller layout counts even with no joystick
    // connected.
    const InputType type = kx_InputData::Instance()->inputType();
    return type == InputType::Xbox || type == InputType::Playstation || type == InputType::PCController;
}

bool kx_Input::UsesBindings() {
    return engine::MouseCapture::IsEnabled() || isGamePad();
}

std::string kx_Input::GetButtonName(std::string_view keyName) {
    const KRTA::InputManager::ButtonData* binding = kx_InputData::Instance()->FindBinding(keyName);
    if (!binding) return {};
    // With no axis and no key in the primary slot, the label comes from the alternative one. An
    // unknown name has already given an empty text.
    const bool hasPrimary = binding->PrimaryIsAxis || binding->PrimaryKey != engine::KeyCode::None;
    return BindingLabel(*binding, hasPrimary);
}

float kx_Input::VerticalAxis() {
    return MovementAxis("Vertical", "Forward", "Backward");
}

float kx_Input::HorizontalAxis() {
    return MovementAxis("Horizontal", "Right", "Left");
}
