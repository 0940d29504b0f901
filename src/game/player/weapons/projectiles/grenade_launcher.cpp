/*
 * Fires a launcher's shells, both for the player's own trigger and for the replay of a shot from
 * another client. Both paths end in LaunchShell, which creates the shell, gives it the blast
 * radius and hands over the shot data. Shoot also sends the starting pose, from which TPFire
 * launches the replayed shell. The shell flies by physics until an accepted collision makes the
 * explosion, or until its time runs out.
 */
#include "game/player/weapons/projectiles/grenade_launcher.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/ground/services/match_services.h"
#include "game/ground/utility/object_pooling.h"
#include "game/player/object/player_network.h"
#include "game/player/weapons/animation/weapon_animation.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/network_gun.h"
#include "game/player/weapons/projectiles/explosion_damage.h"
#include "game/player/weapons/projectiles/impacts.h"

namespace {

// Shoot writes these keys and TPFire reads them, so both sides of the connection have to agree on
// them.
constexpr const char* PositionKey = "position";
constexpr const char* RotationKey = "rotation";
constexpr float ReloadDelay = 1.0f;
constexpr float SurfaceClearance = 0.05f;
/// A replayed shell may start inside the body that fired it.
constexpr float ReplayArmingSeconds = 0.005f;
/// A shell that flies out of the map is taken away after this long.
constexpr float LongestFlightSeconds = 20.0f;

}  // namespace

void kx_GrenadeLauncher::Describe(engine::Type<kx_GrenadeLauncher>& type) {
    type.Field("explosionRadious", &kx_GrenadeLauncher::explosionRadious);
}

// Has to run before the first shot, since OnFireDown and Shoot use FPWeapon without testing it.
void kx_GrenadeLauncher::Initialitate(kx_Gun& gun) {
    FPWeapon = gun;
}

void kx_GrenadeLauncher::OnFireDown() {
    if (!FPWeapon->FireRatePassed()) return;
    // Holds the moment of this shot, not a time in the future.
    FPWeapon->nextFireTime = Time::Now();
    Shoot();
}

void kx_GrenadeLauncher::Shoot() {
    kx_Gun& gun = *FPWeapon;
    const Vector3 position = gun.muzzlePoint->Position();
    // The shell leaves from the muzzle but takes the camera's rotation, so it flies where the
    // player looks.
    const Quaternion rotation = gun.PlayerCamera->Self().Rotation();
    LaunchShell(position, rotation, gun.BuildBulletData());

    gun.PlayFireAudio();
    if (gun.WeaponAnimation()) gun.WeaponAnimation()->AimFire();
    if (gun.muzzleFlash) gun.muzzleFlash->Play();
    --gun.bulletsLeft;
    gun.Kick();
    gun.UpdateUI();
    // Firing the last shell starts the reload by itself, provided that a clip remains.
    if (gun.bulletsLeft <= 0 && gun.numberOfClips > 0 && gun.AutoReload) gun.Reload(ReloadDelay);
    // The same pose as the local shell's is sent; without a network parent the shot stays local.
    if (const auto network = GetComponentInParent<kx_PlayerNetwork>()) {
        network->SyncCustomProjectile({{PositionKey, position}, {RotationKey, rotation}});
    }
}

void kx_GrenadeLauncher::TPFire(kx_NetworkGun& tpWeapon, const wire::Table& data) {
    TPWeapon = tpWeapon;
    // LaunchShell reads the prefab, pool name and creation method from FPWeapon, which may not be
    // set when the first replay arrives.
    if (!FPWeapon) FPWeapon = tpWeapon.FirstPersonGun();
    const auto position = data.Find<Vector3>(PositionKey);
    const auto rotation = data.Find<Quaternion>(RotationKey);
    // A message that lacks either value is dropped before anything is shown or heard.
    if (!position || !rotation) return;

    BulletData replay = tpWeapon.ReplayData();
    // The shot's origin is where the shooter stands on this client.
    replay.Position = tpWeapon.Self().Position();
    LaunchShell(*position, *rotation, replay);
    if (tpWeapon.MuzzleFlash) tpWeapon.MuzzleFlash->Play();
    tpWeapon.PlayLocalFireAudio();
}

void kx_GrenadeLauncher::LaunchShell(const Vector3& position, const Quaternion& rotation, const BulletData& data) {
    const Ref<Object> object =
        FPWeapon->bulletInstanceMethod == kx_Gun::BulletInstanceMethod::Instanced
            ? engine::Instantiate(FPWeapon->bulletPrefab, position, rotation)
            : kx_ObjectPooling::Instance()->Instantiate(FPWeapon->BulletName, position, rotation);
    if (!object) return;
    Impacts::IgnoreShooter(*object, Self().Root());
    const Ref<kx_GrenadeLauncherProjectile> shell = object->GetComponent<kx_GrenadeLauncherProjectile>();
    // Replaces the radius of the explosion prefab when the shell bursts.
    shell->ExplosionRadius = explosionRadious;
    shell->SetInfo(data);
}

void kx_GrenadeLauncherProjectile::Describe(engine::Type<kx_GrenadeLauncherProjectile>& type) {
    type.Field("explosionPrefab", &kx_GrenadeLauncherProjectile::explosionPrefab, engine::Required)
        .Field("Pooled", &kx_GrenadeLauncherProjectile::Pooled);
}

void kx_GrenadeLauncherProjectile::SetInfo(const BulletData& data) {
    bulletData_ = data;
    instanceTime_ = Time::Now();
    const Ref<engine::Rigidbody> body = GetComponent<engine::Rigidbody>();
    // A pooled shell may still have speed from its last flight, and the impulse would add to it.
    body->SetVelocity(Vector3(0.0f));
    // An impulse is divided by the mass: a Speed of 40 on a body of mass 2 gives 20 m/s.
    body->AddForce(Self().Forward() * data.Speed, engine::ForceMode::Impulse);
    CancelInvoke();
    Invoke("Remove", LongestFlightSeconds, &kx_GrenadeLauncherProjectile::Remove);
}

void kx_GrenadeLauncherProjectile::OnCollisionEnter(const engine::Collision& collision) {
    if (!detecting_) return;
    // A replay ignores contacts in its first 5 ms; a live shell instead ignores the local player's
    // own body throughout its flight.
    if (bulletData_.isNetwork) {
        if (Time::Now() - instanceTime_ < ReplayArmingSeconds) return;
    } else if (const auto player = collision.collider->GetComponentInParent<kx_PlayerNetwork>()) {
        if (player->isMine()) return;
    }

    // A little off the surface, so that the wall that was hit also shelters whoever stands behind it.
    const Vector3 point = collision.point + collision.normal * SurfaceClearance;
    const auto blast = engine::Instantiate(explosionPrefab, point, Quaternion())->GetComponent<kx_ExplosionDamage>();
    bulletData_.Position = Self().Position();
    // Both values have to be in place before the blast's OnStart, which deals the damage. SetUp
    // also passes isNetwork on, so a replayed shell's blast hurts nobody.
    blast->explosionRadius = ExplosionRadius;
    blast->SetUp(bulletData_, kx_MatchServices::LocalPlayerViewID);
    Remove();
}

void kx_GrenadeLauncherProjectile::Remove() {
    detecting_ = false;
    // After a collision the flight timer is still pending and must not go off on a shell that has
    // been put away.
    CancelInvoke();
    if (Pooled) {
        Self().SetActive(false);
    } else {
        engine::Destroy(Self());
    }
}

REGISTER_COMPONENT(kx_GrenadeLauncher);
REGISTER_COMPONENT(kx_GrenadeLauncherProjectile);
