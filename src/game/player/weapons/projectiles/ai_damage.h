#pragma once

#include "game/ground/enums.h"
#include "game/prelude.h"

struct DamageData;

/// The health or a hit box of a bot, zombie or dummy, as knives and explosions see it.
class IAIDamageable {
public:
    virtual ~IAIDamageable() = default;
    /// `direction` is where the hit came from; `viewID` and `team` are the attacker's.
    virtual void DoDamage(int damage, const std::string& weaponName, Vector3 direction, int viewID, bool fromBot,
                          Team team) = 0;
};

/// The part on the root of a bot or zombie that a fire keeps hurting.
class IAIRepeatingDamageable {
public:
    virtual ~IAIRepeatingDamageable() = default;
    virtual void DoRepetingDamage(int damage, int each, const DamageData& info) = 0;
    virtual void CancelRepetingDamage() = 0;
};
