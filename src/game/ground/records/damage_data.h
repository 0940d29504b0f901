#pragma once

#include "game/ground/records/damageable.h"
#include "game/ground/records/krta_player.h"
#include "online/realtime/player.h"

/// One hit, as described by whoever deals it.
struct DamageData {
    DamageData() = default;
    /// Reads the network form and looks the attacker up by his view.
    explicit DamageData(const wire::Table& data);

    /// The network form. It carries neither `isHeadShot` nor `Actor`.
    wire::Table GetAsHashtable() const;

    int Damage = 10;
    /// The attacker's name.
    std::string From;
    DamageCause Cause = DamageCause::Player;
    /// The direction or the origin of the hit.
    Vector3 Direction{0.0f};
    bool isHeadShot = false;
    int GunID = 0;
    online::Player Actor;
    KRTAPlayerPtr KRTAActor;
    int ActorViewID = 0;
};
