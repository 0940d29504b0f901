#pragma once

#include "game/ground/enums.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

/// One weapon of the settings' weapon table. Its index there is the weapon's id.
struct kx_GunInfo {
    static void Describe(engine::Type<kx_GunInfo>& type);

    std::string Name;
    /// The fire-mode switch changes this for the rest of the run.
    GunType Type = GunType::Machinegun;
    int Damage = 0;
    /// Seconds between two shots.
    float FireRate = 0.1f;
    float ReloadTime = 2.5f;
    int Range = 0;
    int Accuracy = 0;
    int Weight = 0;
    int Price = 0;
    int LevelUnlock = 0;
    /// The template of the weapon lying in the world.
    Ref<Object> PickUpPrefab;
    AssetRef<engine::Sprite> GunIcon;
};
