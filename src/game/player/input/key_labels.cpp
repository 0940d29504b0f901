#include "game/player/input/key_labels.h"

#include <utility>

#include "game/ground/localization/localization.h"

namespace KRTA::InputManager {

namespace {

// Keys shown as the sign printed on them; the last ones only follow "Keypad".
constexpr std::pair<std::string_view, std::string_view> Signs[] = {
    {"Quote", "'"},     {"Comma", ","},  {"Minus", "-"},       {"Period", "."},     {"Slash", "/"},
    {"Semicolon", ";"}, {"Equals", "="}, {"LeftBracket", "["}, {"Backslash", "\\"}, {"RightBracket", "]"},
    {"BackQuote", "`"}, {"Divide", "/"}, {"Multiply", "*"},    {"Plus", "+"},
};

// A blank before each inner capital: "ScrollLock" reads "Scroll Lock".
std::string Spaced(std::string_view name) {
    std::string label;
    for (const char letter : name) {
        if (letter >= 'A' && letter <= 'Z' && !label.empty()) label += ' ';
        label += letter;
    }
    return label;
}

// The name of a key that the texts do not name, drawn from its code name.
std::string Untranslated(std::string_view name) {
    constexpr std::string_view digit = "Alpha", keypad = "Keypad", button = "JoystickButton";
    if (name.starts_with(digit)) return std::string(name.substr(digit.size()));
    if (name.starts_with(keypad)) return "Num " + Untranslated(name.substr(keypad.size()));
    if (name.starts_with(button)) return "Button " + std::string(name.substr(button.size()));
    for (const auto& [code, sign] : Signs) {
        if (name == code) return std::string(sign);
    }
    return Spaced(name);
}

}  // namespace

std::string KeyLabel(engine::KeyCode key) {
    const std::string_view name = engine::KeyName(key);
    const std::string textKey = key == engine::KeyCode::None ? "none" : "key_" + engine::ToLower(name);
    return kx_Localization::Instance()->FindText(textKey).value_or(Untranslated(name));
}

std::string BindingLabel(const ButtonData& binding, bool primary) {
    if (primary) return binding.PrimaryIsAxis ? binding.PrimaryAxis : KeyLabel(binding.PrimaryKey);
    return binding.AlternativeIsAxis ? binding.AlternativeAxis : KeyLabel(binding.AlternativeKey);
}

std::string ActionLabel(const ButtonData& binding) {
    const std::string key = "bind" + engine::ToLower(binding.KeyName);
    return kx_Localization::Instance()->FindText(key).value_or(binding.Description);
}

}  // namespace KRTA::InputManager
