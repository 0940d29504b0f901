/*
 * Ties a widget to a stored user setting. OnStart picks the widget class from m_Type and hands
 * BindWidget both the stored value and the default; later changes flow from the widget's onChange
 * through Set into the preferences. Separately, OnEnable and OnDisable follow the potato mode to
 * lock or unlock the widget while it is enabled.
 */
#include "game/ground/settings/prefs_loader.h"

#include "engine/ui/widgets.h"
#include "game/ground/settings/game_data.h"

void kx_PrefsLoader::Describe(engine::Type<kx_PrefsLoader>& type) {
    type.Field("m_Type", &kx_PrefsLoader::m_Type)
        .Field("Setting", &kx_PrefsLoader::Setting)
        .Field("DisabledByPotatoMode", &kx_PrefsLoader::DisabledByPotatoMode)
        .Field("ResetToDefault", &kx_PrefsLoader::ResetToDefault);
}

void kx_PrefsLoader::OnEnable() {
    if (!DisabledByPotatoMode) return;
    PropertiesKeys::OnPotatoMode.Add(this, &kx_PrefsLoader::ChangeInteractable);
    // The mode may have been switched in an earlier run, or while this page was hidden.
    ChangeInteractable(PropertiesKeys::GetBool(PropertiesKeys::UserSettings::PotatoMode));
}

void kx_PrefsLoader::OnDisable() {
    PropertiesKeys::OnPotatoMode.RemoveAll(this);
}

// The member pointer selects the widget class, and Value selects the Set overload and with it the
// preference type: Toggle::isOn leads to the bool one, Choice::value to int, Slider::value to
// float.
template <class Widget, class Value>
void kx_PrefsLoader::BindWidget(Value Widget::*shown, Value stored, Value defaultValue) {
    Widget& widget = *GetComponent<Widget>();
    widget.*shown = ResetToDefault ? defaultValue : stored;
    // Returns before subscribing, so with ResetToDefault later changes of the widget are not
    // stored.
    if (ResetToDefault) return Set(defaultValue);
    widget.onChange.Add(this, [this](Value value) { Set(value); });
}

void kx_PrefsLoader::OnStart() {
    const auto& defaults = kx_GameData::Instance()->_userDefaults[Setting];
    switch (m_Type) {
        case ApplyType::Toggle:
        case ApplyType::Switch:
            return BindWidget(&engine::Toggle::isOn, PropertiesKeys::GetBool(Setting), defaults.DefaultBool);
        case ApplyType::Dropdown:
            return BindWidget(&engine::Choice::value, PropertiesKeys::GetInt(Setting), defaults.DefaultInt);
        case ApplyType::Slider:
            return BindWidget(&engine::Slider::value, PropertiesKeys::GetFloat(Setting), defaults.DefaultFloat);
    }
}

void kx_PrefsLoader::Set(bool value) {
    // Potato mode is engaged with the new value before the preference is written below. This also
    // happens when a reset stores the default.
    if (Setting == PropertiesKeys::UserSettings::PotatoMode) PropertiesKeys::PotatoModeEngaged(value);
    PropertiesKeys::SetBoolPrefs(PropertiesKeys::GetKey(Setting), value);
}

void kx_PrefsLoader::Set(float value) {
    PropertiesKeys::SetFloatPrefs(PropertiesKeys::GetKey(Setting), value);
}

void kx_PrefsLoader::Set(int value) {
    PropertiesKeys::SetIntPrefs(PropertiesKeys::GetKey(Setting), value);
}

void kx_PrefsLoader::ChangeInteractable(bool blocked) {
    GetComponent<engine::Selectable>()->interactable = !blocked;
    // Sliders and switches may sit inside a button, which has to be locked along with them.
    // Without such a parent only the widget itself changes.
    if (m_Type != ApplyType::Slider && m_Type != ApplyType::Switch) return;
    if (const auto button = GetComponentInParent<engine::Button>()) button->interactable = !blocked;
}

REGISTER_COMPONENT(kx_PrefsLoader);
