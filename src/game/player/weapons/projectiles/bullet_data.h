#pragma once

#include "game/ground/records/krta_player.h"

struct DamageData;

/// What a weapon tells its bullets, grenades and explosions about one shot.
struct BulletData {
    BulletData() = default;
    explicit BulletData(const DamageData& damageData);

    std::string WeaponName;
    float Damage = 0.0f;
    /// Where the shooter stood; the victim's damage arrow points there.
    Vector3 Position{0.0f};
    float ImpactForce = 0.0f;
    /// A bullet drifts sideways at `Spread` times a random factor of up to `MaxSpread`, in metres per second.
    float MaxSpread = 0.0f, Spread = 0.0f;
    float Speed = 0.0f;
    float LifeTime = 0.0f;
    int WeaponID = 0;
    /// The replay of another client's shot, which hurts nobody.
    bool isNetwork = false;
    int ActorViewID = 0;
    KRTAPlayerPtr KRTAActor;
};
