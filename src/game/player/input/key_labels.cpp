#include "game/player/input/key_labels.h"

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

}  // namespace KRTA::InputManager
