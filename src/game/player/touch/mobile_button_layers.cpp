/*
 * Shows and hides groups of touch controls that callers choose by bit flags. ShowLayers and
 * HideLayers look up the one instance, do nothing when there is none, and otherwise leave the work
 * to SetActiveLayers.
 */
#include "game/player/touch/mobile_button_layers.h"

namespace KRTA::Mobile {

REGISTER_COMPONENT(kx_MobileButtonLayers);

namespace {

// All bits of the group must be set: layers 0101 contain group 0001 but not 0011. The test for
// zero is needed because an empty group would otherwise match any layers.
bool Has(MobileButtonsLayers layers, MobileButtonsLayers group) {
    const int bits = static_cast<int>(group);
    return bits != 0 && (static_cast<int>(layers) & bits) == bits;
}

void SetEach(const List<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void kx_MobileButtonLayers::Describe(engine::Type<kx_MobileButtonLayers>& type) {
    type.Field("movementJoystick", &kx_MobileButtonLayers::movementJoystick)
        .Field("weaponSelector", &kx_MobileButtonLayers::weaponSelector)
        .Field("kitsButton", &kx_MobileButtonLayers::kitsButton)
        .Field("weaponButtons", &kx_MobileButtonLayers::weaponButtons)
        .Field("movementButtons", &kx_MobileButtonLayers::movementButtons);
}

Ref<kx_MobileButtonLayers> kx_MobileButtonLayers::Instance() {
    // Inactive objects are included, so the switcher is found even while it is hidden itself.
    return engine::Singleton<kx_MobileButtonLayers>(engine::Inactive::Include);
}

// Groups that are not named keep their state, so calls for different groups add up.
void kx_MobileButtonLayers::SetActiveLayers(bool active, MobileButtonsLayers layers) {
    if (Has(layers, MobileButtonsLayers::MovementJoystick) && movementJoystick) movementJoystick->SetActive(active);
    if (Has(layers, MobileButtonsLayers::Kits) && kitsButton) kitsButton->SetActive(active);
    if (Has(layers, MobileButtonsLayers::WeaponSelector) && weaponSelector) weaponSelector->SetActive(active);
    if (Has(layers, MobileButtonsLayers::MovementButtons)) SetEach(movementButtons, active);
    if (Has(layers, MobileButtonsLayers::WeaponButtons)) SetEach(weaponButtons, active);
}

void kx_MobileButtonLayers::ShowLayers(MobileButtonsLayers layers) {
    if (const auto switcher = Instance()) switcher->SetActiveLayers(true, layers);
}

void kx_MobileButtonLayers::HideLayers(MobileButtonsLayers layers) {
    if (const auto switcher = Instance()) switcher->SetActiveLayers(false, layers);
}

// Works without flags and leaves weaponSelector and kitsButton as they are.
void kx_MobileButtonLayers::SetAll(bool active) {
    if (movementJoystick) movementJoystick->SetActive(active);
    SetEach(movementButtons, active);
    SetEach(weaponButtons, active);
}

}  // namespace KRTA::Mobile
