#pragma once

#include "game/ground/settings/gun_info.h"
#include "game/player/weapons/projectiles/bullet_data.h"
#include "wire/value.h"

namespace engine {
class AudioSource;
class Material;
class ParticleSystem;
}  // namespace engine
class kx_Gun;

/// The weapon that others see in a player's hands. It replays his shots; they show and sound, and hurt nobody.
class kx_NetworkGun : public engine::Component {
public:
    static void Describe(engine::Type<kx_NetworkGun>& type);

    void Fire(const Vector3& hitPoint);
    void KnifeFire();
    void GrenadeFire(float s, const Vector3& position, const Quaternion& rotation, const Vector3& angular);
    /// False for a weapon without custom logic.
    bool FireCustomLogic(const wire::Table& data);
    /// Shows or hides the grenade in the hand.
    void DesactiveGrenade(bool active, const AssetRef<engine::Material>& material = {});
    void PlayLocalFireAudio();

    int GetWeaponID();
    kx_GunInfo& Info();
    /// `LocalGun`, looked up by `WeaponID` on the same player if content left it empty.
    Ref<kx_Gun> FirstPersonGun();
    /// The data of a harmless copy of the owner's shot.
    BulletData ReplayData();

    Ref<kx_Gun> LocalGun;
    int WeaponID = -1;
    /// The template of a thrown grenade.
    Ref<Object> Bullet;
    Ref<engine::ParticleSystem> MuzzleFlash;
    Ref<Object> DesactiveOnOffAmmo;
    Ref<Object> LeftHandPosition;

private:
    void OnEnable() override;

    Ref<engine::AudioSource> source_;
    int soundFrame_ = -1;
};
