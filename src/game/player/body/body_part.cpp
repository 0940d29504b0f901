/*
 * Turns a hit on one bone into damage to the whole player. Both ways in, a ready record or loose
 * values, meet in `Forward`, which looks up the bone's hit box in the body manager, scales the
 * damage and passes the record to the health script.
 */
#include "game/player/body/body_part.h"

#include "engine/physics/collider.h"
#include "game/ground/records/damage_data.h"
#include "game/player/body/body_part_manager.h"
#include "game/player/health/player_health_manager.h"

REGISTER_COMPONENT(kx_BodyPart);

void BodyHitBox::Describe(engine::Type<BodyHitBox>& type) {
    type.Field("Name", &BodyHitBox::Name)
        .Field("Bone", &BodyHitBox::Bone)
        .Field("DamageMultiplier", &BodyHitBox::DamageMultiplier)
        .Field("collider", &BodyHitBox::collider);
}

void kx_BodyPart::Describe(engine::Type<kx_BodyPart>& type) {
    type.Field("HitBoxIdentifier", &kx_BodyPart::HitBoxIdentifier)
        .Field("HealtScript", &kx_BodyPart::HealtScript)
        .Field("BodyManager", &kx_BodyPart::BodyManager)
        .MainField("HitBoxIdentifier");
}

void kx_BodyPart::OnCreate() {
    // References set in content win; the search only fills gaps.
    if (!HealtScript) HealtScript = GetComponentInParent<kx_PlayerHealthManager>();
    if (!BodyManager) BodyManager = GetComponentInParent<kx_BodyPartManager>();
}

const BodyHitBox& kx_BodyPart::HitBox() const {
    return BodyManager->GetHitBox(HitBoxIdentifier);
}

void kx_BodyPart::ReceiveDamage(const DamageData& damageData) {
    Forward(damageData, static_cast<float>(damageData.Damage));
}

void kx_BodyPart::GetDamage(float damage, const std::string& from, DamageCause cause, const Vector3& direction,
                            int weaponID) {
    DamageData hit;
    hit.From = from;
    hit.Cause = cause;
    hit.Direction = direction;
    hit.GunID = weaponID;
    Forward(std::move(hit), damage);
}

// Takes the record by value, so the caller's own copy keeps its unscaled damage.
void kx_BodyPart::Forward(DamageData hit, float damage) const {
    if (!HealtScript) return;
    // Rounds down after multiplying, so fractions still count: 12.5 with a multiplier of 10 gives
    // 125, where rounding first would give 120.
    hit.Damage = engine::FloorToInt(damage * HitBox().DamageMultiplier);
    // The flag depends on the bone and not on the multiplier.
    hit.isHeadShot = HitBox().Bone == engine::HumanBone::Head;
    HealtScript->GetDamage(hit);
}
