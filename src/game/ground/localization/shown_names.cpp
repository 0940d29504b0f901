/*
 * Uses the lower-cased English name as the text key. A mode or class without a text shows that
 * lower-cased key and logs an error, while a content name comes back unchanged and unlogged.
 */
#include "game/ground/localization/shown_names.h"

#include "game/ground/localization/localization.h"

std::string ShownModeName(GameMode mode) {
    return LocalizedText(engine::ToLower(engine::EnumName(mode)));
}

std::string ShownClassName(PlayerClass playerClass) {
    return LocalizedText(engine::ToLower(engine::EnumName(playerClass)));
}

std::string ShownContentName(const std::string& name) {
    if (name.empty()) return name;
    return kx_Localization::Instance()->FindText(engine::ToLower(name)).value_or(name);
}
