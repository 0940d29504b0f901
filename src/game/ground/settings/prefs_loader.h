#pragma once

#include "game/ground/settings/properties_keys.h"

/// Binds the widget on its object to one user setting.
class kx_PrefsLoader : public engine::Component {
public:
    /// Dropdown also serves a selector.
    NAMED_MEMBER_ENUM(ApplyType, Toggle, Dropdown, Slider, Switch);

    static void Describe(engine::Type<kx_PrefsLoader>& type);

    void Set(bool value);
    void Set(float value);
    void Set(int value);
    void ChangeInteractable(bool blocked);

    ApplyType m_Type = ApplyType::Toggle;
    PropertiesKeys::UserSettings Setting = PropertiesKeys::UserSettings::LookSensitivity;
    bool DisabledByPotatoMode = false;
    /// Stores and shows the default in place of loading and following the widget.
    bool ResetToDefault = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    template <class Widget, class Value>
    void BindWidget(Value Widget::*shown, Value stored, Value defaultValue);
};
