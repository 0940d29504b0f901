#include "game/player/input/key_labels.h"

#include "game/core/localization/localization.h"

namespace KRTA::InputManager {

std::string KeyLabel(engine::KeyCode key) {
    std::string label;
    for (const char letter : engine::KeyName(key)) {
        if (letter >= 'A' && letter <= 'Z' && !label.empty()) label += ' ';
        label += letter;
    }
    return label;
}

std::string BindingLabel(const ButtonData& binding, bool primary) {
    if (primary) return binding.PrimaryIsAxis ? binding.PrimaryAxis : KeyLabel(binding.PrimaryKey);
    return binding.AlternativeIsAxis ? binding.AlternativeAxis : KeyLabel(binding.AlternativeKey);
}

std::string ActionLabel(const ButtonData& binding) {
    const std::string key = "bind" + engine::ToLower(binding.KeyName);
    const std::string translated = kx_Localization::Instance()->GetText(key);
    return translated == key ? binding.Description : translated;
}

}  // namespace KRTA::InputManager
