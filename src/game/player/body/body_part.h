#pragma once

#include "engine/animation/humanoid.h"
#include "game/ground/enums.h"
#include "game/ground/records/damageable.h"
#include "game/prelude.h"

class kx_BodyPartManager;
class kx_PlayerHealthManager;

/// One bone that can be hit, and what a hit there is worth.
struct BodyHitBox {
    static void Describe(engine::Type<BodyHitBox>& type);

    std::string Name;
    engine::HumanBone Bone = engine::HumanBone::Hips;
    float DamageMultiplier = 1.0f;
    Ref<engine::Collider> collider;
};

/// On a bone's collider: hands a hit to the player's health with the bone's multiplier and the headshot flag.
class kx_BodyPart : public engine::Component, public IKRTADamageable {
public:
    static void Describe(engine::Type<kx_BodyPart>& type);

    void ReceiveDamage(const DamageData& damageData) override;
    void GetDamage(float damage, const std::string& from, DamageCause cause, const Vector3& direction, int weaponID);
    const BodyHitBox& HitBox() const;

    int HitBoxIdentifier = 0;
    // Both are looked for above the bone when content leaves them empty.
    Ref<kx_PlayerHealthManager> HealtScript;
    Ref<kx_BodyPartManager> BodyManager;

private:
    void OnCreate() override;
    void Forward(DamageData hit, float damage) const;
};
