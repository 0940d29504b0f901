#include "game/ground/localization/shown_names.h"

#include "game/ground/localization/localization.h"

std::string ShownModeName(GameMode mode) {
    return LocalizedText(engine::ToLower(engine::EnumName(mode)));
}

std::string ShownClassName(PlayerClass playerClass) {
    return LocalizedText(engine::ToLower(engine::EnumName(playerClass)));
}

std::string ShownGoalName(const std::string& goalName) {
    if (goalName.empty()) return goalName;
    return kx_Localization::Instance()->FindText(engine::ToLower(goalName)).value_or(goalName);
}
