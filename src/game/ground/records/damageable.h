#pragma once

struct DamageData;

/// Anything that can be hit. Bullets and explosions look for it on the collider that they touch.
class IKRTADamageable {
public:
    virtual ~IKRTADamageable() = default;
    virtual void ReceiveDamage(const DamageData& damageData) = 0;
};
