/*
 * Sets up a local player with a chosen loadout at a fixed spot and gives weapon tests their
 * targets. PlayWith writes the loadout, starts play and moves the player to Stand, and Box then
 * places targets relative to that same point. Each target carries a HitCounter, which takes damage
 * through the several damage interfaces and keeps it for the test to read.
 */
#pragma once

#include "engine/platform/preferences.h"
#include "game/ground/records/damage_data.h"
#include "game/player/loadouts/class_manager.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"
#include "game/player/weapons/projectiles/ai_damage.h"
#include "tests/game/player/local_player_test.h"

/// Notes the damage of every hit, of whatever kind.
class HitCounter : public engine::Component,
                   public IKRTADamageable,
                   public IAIDamageable,
                   public IAIRepeatingDamageable {
public:
    void ReceiveDamage(const DamageData& data) override { hits.push_back(data.Damage); }
    void DoDamage(int damage, const std::string&, Vector3, int, bool, Team) override { hits.push_back(damage); }
    // Keeps who lit the fire instead of an amount, so burning never adds to hits. An empty name
    // means that nothing burns.
    void DoRepetingDamage(int, int, const DamageData& info) override { burnedBy = info.From; }
    void CancelRepetingDamage() override { burnedBy.clear(); }

    std::vector<int> hits;
    std::string burnedBy;
};

/// The local player with a weapon in hand, in the open and facing +z.
class WeaponTest : public LocalPlayerTest {
protected:
    // The ids serve both as loadout entries and as arguments to GetGun.
    static constexpr int Rifle = 0, Pistol = 1, Knife = 2, Grenade = 3, Sniper = 4, Molotov = 5, Shotgun = 6;
    static constexpr int Launcher = 7, Burst = 9, Smoke = 10;
    static constexpr Vector3 Stand{-30.0f, 0.0f, 0.0f};

    void PlayWith(int primary, int grenade = Grenade) {
        // The loadout has to be in place before Play starts the player with it.
        kx_ClassManager::Instance()->AssaultClass->Primary = primary;
        kx_ClassManager::Instance()->AssaultClass->Letal = grenade;
        Play();
        Place(Stand);
    }
    void Take(int gun) {
        Guns().GetGun(gun, kx_GunManager::PrimarySlot);
        Wait(1.3);
    }
    static kx_GunManager& Guns() { return *kx_GunManager::Instance(); }
    // Looks up the weapon in hand at each call, so a reference kept across a weapon change may no
    // longer be the current gun.
    static kx_Gun& Gun() { return *Guns().GetCurrentWeapon(); }

    /// A box whose middle is that far from the player's feet.
    Ref<HitCounter> Box(const Vector3& offset, const std::string& tag = "AI", const std::string& size = "[6, 6, 0.2]") {
        // Tag and size are pasted into the scene text unquoted, so both must be valid there as
        // they stand, such as "[6, 6, 0.2]" or "1".
        const Ref<Object> box = Spawn("{tag: " + tag + ", components: {BoxCollider: {size: " + size + "}}}");
        box->SetPosition(Stand + offset);
        return box->AddComponent<HitCounter>();
    }
    void HoldFor(KeyCode key, double seconds) {
        Hold(key);
        Wait(seconds);
        Hold(key, false);
        // A few steps let the release take effect before the test looks at the result.
        Step(3);
    }
};
