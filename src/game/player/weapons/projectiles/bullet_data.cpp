/*
 * Builds shot data from a damage record; fields not listed keep their defaults, so isNetwork stays
 * false.
 */
#include "game/player/weapons/projectiles/bullet_data.h"

#include "game/ground/records/damage_data.h"

BulletData::BulletData(const DamageData& damageData)
    : Damage(static_cast<float>(damageData.Damage)),
      Position(damageData.Direction),
      WeaponID(damageData.GunID),
      ActorViewID(damageData.ActorViewID),
      KRTAActor(damageData.KRTAActor) {}
