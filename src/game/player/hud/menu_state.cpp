/*
 * Gives access to the menu state and loads the weapon camera's field of view when first asked.
 */
#include "game/player/hud/menu_state.h"

#include "engine/platform/preferences.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/option_keys.h"

Ref<kx_MenuState> kx_MenuState::Instance() {
    return engine::Singleton<kx_MenuState>();
}

int kx_MenuState::WeaponCameraFov() {
    // Negative means not loaded yet; a value set earlier wins over the stored one.
    if (weaponFov_ < 0) {
        weaponFov_ = engine::Preferences::GetInt(OptionKeys::WeaponFov,
                                                 kx_GameData::Instance()->DefaultSettings.DefaultWeaponFoV);
    }
    return weaponFov_;
}
