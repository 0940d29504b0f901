/*
 * Throws grenades, either from the hand or as a quick action that puts the weapon away afterwards.
 * GrenadeFire admits one throw at a time through grenadeFired_ and leaves the timing to the
 * animation or to the ThrowGrenade routine, which launches the projectile, counts it and readies
 * the next one.
 */
#include "game/player/object/player_network.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/animation/weapon_animation.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"
#include "game/player/weapons/projectiles/projectile.h"

namespace {
/// Radians per second.
constexpr float GrenadeSpin = 10.0f;
}  // namespace

bool kx_Gun::AllowQuickFire() const {
    return m_AllowQuickFire && bulletsLeft > 0 && FireRatePassed();
}

void kx_Gun::GrenadeFire(bool fastFire) {
    if (grenadeFired_ || !FireRatePassed()) return;
    isFiring = grenadeFired_ = true;
    if (ThrowByAnimation && WeaponAnimation()) {
        nextFireTime = Time::Now() + Info().FireRate;
        WeaponAnimation()->FireGrenade(fastFire);
    } else {
        StartRoutine(ThrowGrenade(fastFire, true));
    }
}

Routine kx_Gun::ThrowGrenade(bool fastFire, bool useDelay) {
    const Ref<kx_WeaponAnimation> animation = WeaponAnimation();
    float throwLength = 0.0f;
    // Without useDelay the caller has already timed the release, so neither the animation nor the
    // fire-rate clock is started here.
    if (useDelay) {
        nextFireTime = Time::Now() + Info().FireRate;
        if (animation) throwLength = animation->FireGrenade(fastFire);
        co_await engine::Seconds(DelayFire + (fastFire && animation ? animation->GetDrawLenght() : 0.0f));
    }

    const Vector3 spin = engine::Random().OnSphere() * GrenadeSpin;
    const Vector3 position = muzzlePoint->Position();
    const Quaternion rotation = Self().Parent()->Rotation();
    kx_Projectile::Throw(grenade, position, rotation, spin, BuildBulletData());
    grenadeFired_ = false;
    if (!InfiniteAmmo) --bulletsLeft;
    UpdateUI();
    Kick();
    if (player_->playerNetwork) player_->playerNetwork->IsFireGrenade(spread, position, rotation, spin);
    PlayFireAudio();
    isFiring = false;
    if (bulletsLeft <= 0) ShowHeldAmmo(false);
    // A quick throw stops here because FastGrenadeFire refills the hand itself.
    if (fastFire || !AutoReload) co_return;

    // DelayFire has already been waited out: of a throw of 1.2 s with a delay of 0.85 s, 0.35 s
    // remain.
    if (useDelay) co_await engine::Seconds(throwLength - DelayFire);
    if (bulletsLeft > 0) {
        // The throw has left the hand below the picture.
        if (useDelay && animation) animation->DrawWeapon();
    } else if (numberOfClips > 0) {
        Reload(0.0f);
    } else {
        manager_->OnReturnWeapon();
    }
}

Routine kx_Gun::FastGrenadeFire(std::function<void()> callBack) {
    const float length = WeaponAnimation() ? WeaponAnimation()->GetFirePlusDrawLenght() : DelayFire;
    GrenadeFire(true);
    co_await engine::Seconds(length);
    // Moves a single grenade over: a reserve of 2 and an empty hand become 1 and 1.
    if (numberOfClips > 0 && bulletsLeft < bulletsPerClip) {
        --numberOfClips;
        ++bulletsLeft;
        UpdateUI();
    }
    // Has to precede the deactivation, which leads to OnDisable and stops this weapon's routines,
    // including this one.
    if (callBack) callBack();
    Self().SetActive(false);
}
