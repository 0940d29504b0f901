#pragma once

#include <map>
#include <memory>

#include "game/ground/enums.h"
#include "game/ground/settings/properties_keys.h"

/// The value of one per-level rule; a reader takes the field that fits its rule.
struct SettingsValue {
    static void Describe(engine::Type<SettingsValue>& type);

    PropertiesKeys::ValueType type = PropertiesKeys::ValueType::FLOAT;
    float DefaultFloat = 0.0f;
    std::string DefaultString;
    bool DefaultBool = false;
    int DefaultInt = 1;
    Vector3 DefaultVector3{0.0f};
    List<int> IntValues;
    ::GameMode GameMode = ::GameMode::TDM;
    Ref<engine::Component> component;
};

/// The rules that the level being played defines. Built-in maps define none.
/// Read them with kx_UtilityHelper::GetCustomValueFor.
class GameSettings {
public:
    /// The values are shared with the level objects that publish them.
    static inline std::map<PropertiesKeys::EditorGameSettings, std::shared_ptr<SettingsValue>> Settings;
};
