/*
 * Reads and writes preferences by raw key or by user setting. The setting versions turn the
 * setting into its key, take the default from the settings asset and pass both to the raw-key
 * versions.
 */
#include "game/ground/settings/properties_keys.h"

#include "engine/platform/preferences.h"
#include "game/ground/settings/game_data.h"

using engine::Preferences;

bool PropertiesKeys::GetBoolPrefs(std::string_view key, bool defaultValue) {
    // Bools are read as ints, and only exactly 1 counts as true. The default takes the same route:
    // true goes in as 1 and comes back as true.
    return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

float PropertiesKeys::GetFloatPrefs(std::string_view key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

int PropertiesKeys::GetIntPrefs(std::string_view key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

void PropertiesKeys::SetBoolPrefs(std::string_view key, bool value) {
    Preferences::SetBool(key, value);
}

void PropertiesKeys::SetFloatPrefs(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}

void PropertiesKeys::SetIntPrefs(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

bool PropertiesKeys::GetBool(UserSettings setting) {
    // The default is looked up before the preference is read, so a setting the asset does not list
    // throws even if a value is stored.
    return GetBoolPrefs(GetKey(setting), kx_GameData::Instance()->_userDefaults[setting].DefaultBool);
}

float PropertiesKeys::GetFloat(UserSettings setting) {
    return GetFloatPrefs(GetKey(setting), kx_GameData::Instance()->_userDefaults[setting].DefaultFloat);
}

int PropertiesKeys::GetInt(UserSettings setting) {
    return GetIntPrefs(GetKey(setting), kx_GameData::Instance()->_userDefaults[setting].DefaultInt);
}
