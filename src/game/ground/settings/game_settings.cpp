/*
 * Describes the value record of a level rule: every field is listed whatever `type` says, so
 * picking the one that fits the rule is left to the reader.
 */
#include "game/ground/settings/game_settings.h"

void SettingsValue::Describe(engine::Type<SettingsValue>& type) {
    type.Field("type", &SettingsValue::type)
        .Field("DefaultFloat", &SettingsValue::DefaultFloat)
        .Field("DefaultString", &SettingsValue::DefaultString)
        .Field("DefaultBool", &SettingsValue::DefaultBool)
        .Field("DefaultInt", &SettingsValue::DefaultInt)
        .Field("DefaultVector3", &SettingsValue::DefaultVector3)
        .Field("IntValues", &SettingsValue::IntValues)
        .Field("GameMode", &SettingsValue::GameMode)
        .Field("component", &SettingsValue::component);
}
