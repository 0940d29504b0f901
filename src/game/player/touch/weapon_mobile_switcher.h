#pragma once

#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"

class kx_GunManager;

/// The on-screen buttons that switch to the next or the previous weapon, around the icon of the one in hand.
class kx_WeaponMobileSwitcher : public engine::Component {
public:
    static void Describe(engine::Type<kx_WeaponMobileSwitcher>& type);

    void ChangeWeapon(bool forward);
    /// Shows the weapon in hand.
    void TakeFirst();

    Ref<engine::Image> PreviewImage;
    Ref<kx_GunManager> GunManager;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLocalSpawn();
    void ShowWeapon(int gunId);
    void TakeGunManager();
};
