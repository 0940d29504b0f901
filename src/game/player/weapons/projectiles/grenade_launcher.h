#pragma once

#include "game/player/weapons/gun/weapon_logic.h"
#include "game/player/weapons/projectiles/bullet_data.h"

/// The fire logic of a weapon that lobs a physical shell, and its replay on the other clients.
class kx_GrenadeLauncher : public engine::Component, public IWeapon {
public:
    static void Describe(engine::Type<kx_GrenadeLauncher>& type);

    void Initialitate(kx_Gun& gun) override;
    void OnFireDown() override;
    void OnFire() override {}
    void TPFire(kx_NetworkGun& tpWeapon, const wire::Table& data) override;

    float explosionRadious = 10.0f;
    Ref<kx_Gun> FPWeapon;
    Ref<kx_NetworkGun> TPWeapon;

private:
    void Shoot();
    void LaunchShell(const Vector3& position, const Quaternion& rotation, const BulletData& data);
};

/// The launcher's shell, which explodes on the first thing it touches.
class kx_GrenadeLauncherProjectile : public engine::Component {
public:
    static void Describe(engine::Type<kx_GrenadeLauncherProjectile>& type);

    /// Launches it along its forward axis.
    void SetInfo(const BulletData& data);

    Ref<Object> explosionPrefab;
    /// Is deactivated instead of destroyed.
    bool Pooled = false;
    float ExplosionRadius = 10.0f;

private:
    void OnEnable() override { detecting_ = true; }
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Remove();

    BulletData bulletData_;
    float instanceTime_ = 0.0f;
    bool detecting_ = true;
};
