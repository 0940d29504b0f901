/*
 * Paces and launches the shots of the automatic, single, burst, shotgun and sniper modes. Each
 * fire method resets the clock in nextFireTime, then repeats for as long as a shot is due.
 * FireOneShot sends one bullet and tells the crosshair and the network, while FinishShot takes the
 * cartridge and plays the effects once a shot. The grenade code shares nextFireTime, bulletsLeft
 * and BuildBulletData.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/services/match_services.h"
#include "game/player/hud/crosshair.h"
#include "game/player/object/player_network.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/animation/weapon_animation.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"
#include "game/player/weapons/motion/recoil.h"
#include "game/player/weapons/projectiles/bullet.h"
#include "game/player/weapons/projectiles/impacts.h"

namespace {

/// Nearer than this, a bullet from the muzzle would cross the line of sight at too steep an angle.
constexpr float NearestMuzzleTarget = 5.0f;
constexpr float OpenAimDistance = 100.0f;
constexpr float HipSniperSpreadFactor = 3.0f;
constexpr float PlainRecoilSpeed = 2.0f;
/// Keeps a record without a fire rate from firing for ever in one frame.
constexpr float ShortestFireInterval = 0.001f;
constexpr float AutoReloadDelay = 0.2f, ShotgunReloadDelay = 0.3f;

}  // namespace

// FireRate is the interval between shots in seconds, not a frequency: with 0.1 and a nextFireTime
// of 10.0 this is false at 10.05 and true at 10.11.
bool kx_Gun::FireRatePassed() const {
    return Info().FireRate < Time::Now() - nextFireTime;
}

void kx_Gun::ResetPacing() {
    // After a pause the clock jumps to one frame ago, or the loops would pay out the idle time as
    // a volley. At 20.00 with a frame of 0.02 s and an interval of 0.1 s it becomes 19.98; one
    // shot leaves and the next is due at 20.08.
    if (FireRatePassed()) nextFireTime = Time::Now() - Time::Delta();
}

bool kx_Gun::ShotIsDue() const {
    return nextFireTime < Time::Now() && bulletsLeft > 0;
}

void kx_Gun::AdvancePacing() {
    // Added to the time the shot was due, not to the present, so the remainder of a frame carries
    // over and the rate of fire does not sink with the frame rate.
    nextFireTime += std::max(Info().FireRate, ShortestFireInterval);
}

void kx_Gun::MachineGunFire() {
    // A frame longer than the interval yields several shots: after a reset, 0.05 s at an interval
    // of 0.02 s gives three, due 0.05, 0.03 and 0.01 s ago.
    for (ResetPacing(); ShotIsDue(); AdvancePacing()) {
        FireOneShot();
        if (const auto animation = WeaponAnimation()) isAiming ? animation->AimFire() : animation->Fire();
        PlayFireAudio();
        FinishShot(!isAiming);
        ReloadIfEmpty(AutoReloadDelay);
    }
}

void kx_Gun::ShotGun_Fire() {
    for (ResetPacing(); ShotIsDue(); AdvancePacing()) {
        // The pellets together cost one cartridge, because FinishShot runs once after them.
        for (int pellet = 0; pellet < pelletsPerShot; ++pellet) FireOneShot();
        StartRoutine(DelayFireSound());
        if (WeaponAnimation()) WeaponAnimation()->Fire();
        FinishShot(!isAiming);
        // The delay outlasts the second sound: 0.45 + 0.3 puts the reload at 0.75 s, after the
        // pump has started to sound.
        ReloadIfEmpty(delayForSecondFireSound + ShotgunReloadDelay);
    }
}

void kx_Gun::SniperFire() {
    for (ResetPacing(); ShotIsDue(); AdvancePacing()) {
        FireOneShot();
        if (WeaponAnimation()) WeaponAnimation()->Fire();
        StartRoutine(DelayFireSound());
        FinishShot(!isAiming);
        manager_->PlayHeadState("Sniper");
        ReloadIfEmpty(delayForSecondFireSound + AutoReloadDelay);
    }
}

Routine kx_Gun::Burst_Fire() {
    // Counted across the passes of the outer loop, so after a full burst the further passes only
    // bring nextFireTime up to the present. Three rounds 0.5 s apart take 1.5 s, which at an
    // interval of 0.6 s needs three advances.
    int shots = 0;
    for (ResetPacing(); nextFireTime < Time::Now(); AdvancePacing()) {
        for (; shots < roundsPerBurst && bulletsLeft > 0; ++shots) {
            // Stops FireOnce from starting a second burst beside this one. If the routine is
            // stopped midway, StopActions clears the flag in its place.
            isBursting = true;
            FireOneShot();
            FinishShot(true);
            if (WeaponAnimation()) WeaponAnimation()->Fire();
            PlayFireAudio();
            co_await engine::Seconds(lagBetweenShots);
        }
        ReloadIfEmpty(AutoReloadDelay);
    }
    isBursting = false;
}

void kx_Gun::FinishShot(bool showFlash) {
    if (!InfiniteAmmo) --bulletsLeft;
    UpdateUI();
    Kick();
    if (shell) shell->Play();
    if (muzzleFlash && showFlash) muzzleFlash->Play();
}

void kx_Gun::ReloadIfEmpty(float delay) {
    if (bulletsLeft <= 0 && numberOfClips > 0 && AutoReload) Reload(delay);
}

void kx_Gun::FireOneShot() {
    const Object& eye = PlayerCamera->Self();
    Vector3 start = eye.Position();
    Quaternion rotation = Self().Parent()->Rotation();
    Vector3 aimPoint = start + eye.Forward() * OpenAimDistance;
    const auto hit = engine::Physics::Raycast(start, eye.Forward(), engine::Infinity, Impacts::SolidLayers());
    // By default the bullet starts at the eye. Only a hit far enough from the muzzle moves the
    // start there, turned towards the hit so that it still meets the crosshair: a wall at 2 units
    // is shot from the eye, one at 30 from the muzzle.
    if (hit && engine::Distance(hit->point, muzzlePoint->Position()) > NearestMuzzleTarget) {
        start = muzzlePoint->Position();
        rotation = engine::LookRotation(hit->point - start);
        aimPoint = hit->point;
    }
    kx_Bullet::Launch(BulletName, start, rotation, BuildBulletData());

    if (const auto crosshair = kx_UCrosshair::Instance()) crosshair->OnFire();
    if (player_->playerNetwork) player_->playerNetwork->IsFire(Info().Type, aimPoint);
    // A shotgun's pellets leave together and are heard once.
    if (std::exchange(shotSoundFrame_, Time::FrameCount()) != Time::FrameCount()) {
        // Reached by the first bullet of a frame only. The exchange stores the frame's number and
        // yields the one before, which for the remaining pellets is the same number.
        Source->spread = engine::Random().Range(1.0f, 1.5f);
        Source->Play(FireSound);
    }
}

const BulletData& kx_Gun::BuildBulletData() {
    const float spreadFactor = Info().Type == GunType::Sniper && !isAiming ? HipSniperSpreadFactor : 1.0f;
    // One member object is refilled on each call, so the returned reference shows the newest shot
    // and must be copied to be kept.
    BulletData& data = bulletSettings_;
    data.Damage = static_cast<float>(Damage());
    data.ImpactForce = static_cast<float>(impactForce);
    data.Spread = spread * spreadFactor;
    data.MaxSpread = spreadMinMax.y * spreadFactor;
    data.Speed = bulletSpeed;
    data.WeaponName = Info().Name;
    data.Position = Root().Position();
    data.isNetwork = false;
    data.WeaponID = GunID;
    data.LifeTime = static_cast<float>(Info().Range);
    data.ActorViewID = kx_MatchServices::LocalPlayerViewID;
    data.KRTAActor = kx_MatchServices::Instance()->LocalRecord();
    return data;
}

void kx_Gun::PlayFireAudio() {
    FireSource->spread = engine::Random().Range(1.0f, 1.5f);
    FireSource->pitch = engine::Random().Range(1.0f, 1.075f);
    FireSource->Play(FireSound);
}

/// The shot, then the pump or the bolt.
Routine kx_Gun::DelayFireSound() {
    PlayFireAudio();
    co_await engine::Seconds(delayForSecondFireSound);
    (DelaySource ? DelaySource : Source)->Play(ReloadSound3);
}

void kx_Gun::Kick() {
    if (shakerPresent) kx_EventHandler::DoPlayerCameraShake(shakerPresent, "weapon");
    // Returning here also keeps the modulo below from dividing by zero. With three entries the
    // index runs 0, 1, 2, 0.
    if (RecoilPattern.empty()) return player_->recoil->SetRecoil(0.0f, RecoilAmount, PlainRecoilSpeed);
    const Vector2 step = RecoilPattern[index];
    player_->recoil->SetRecoil(step.x, step.y, RecoilSpeed);
    index = (index + 1) % RecoilPattern.Count();
}
