/*
 * Describes one row of the weapon table, pairing asset names with members. The sprite header is
 * included here because gun_info.h only forward-declares engine::Sprite, the type that GunIcon
 * refers to.
 */
#include "game/ground/settings/gun_info.h"

#include "engine/ui/sprite.h"

void kx_GunInfo::Describe(engine::Type<kx_GunInfo>& type) {
    type.Field("Name", &kx_GunInfo::Name)
        .Field("Type", &kx_GunInfo::Type)
        .Field("Damage", &kx_GunInfo::Damage)
        .Field("FireRate", &kx_GunInfo::FireRate)
        .Field("ReloadTime", &kx_GunInfo::ReloadTime)
        .Field("Range", &kx_GunInfo::Range)
        .Field("Accuracy", &kx_GunInfo::Accuracy)
        .Field("Weight", &kx_GunInfo::Weight)
        .Field("Price", &kx_GunInfo::Price)
        .Field("LevelUnlock", &kx_GunInfo::LevelUnlock)
        .Field("PickUpPrefab", &kx_GunInfo::PickUpPrefab)
        .Field("GunIcon", &kx_GunInfo::GunIcon);
}
