/*
 * Reloads the weapon and keeps its ammunition counts. ReloadRoutine either fills the magazine
 * itself after the reload time or hands over to the animation, in which case AddBullet and
 * FinishReload carry the result. The unit of numberOfClips depends on AmmoType: whole magazines
 * for Clips, single cartridges for Bullets. Code that touches the reserve has to respect this, and
 * ReservePerMagazine gives the factor between the two.
 */
#include "engine/audio/audio_source.h"
#include "game/ground/events/event_handler.h"
#include "game/player/hud/player_ui_bank.h"
#include "game/player/weapons/animation/weapon_animation.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"

namespace {

constexpr float ShellSoundGap = 0.025f;
constexpr float HeadSettleSeconds = 0.65f;

void Notify(const std::string& text) {
    kx_EventHandler::OnNotice(text);
}

}  // namespace

bool kx_Gun::m_CanReload() const {
    return bulletsLeft < bulletsPerClip && numberOfClips >= 1 && !IsRunning() && !isReloading && !reloadWaiting_;
}

void kx_Gun::OnReload() {
    // A weapon on its way into or out of the hands cannot aim, and must not start a reload either.
    if (m_CanReload() && CanAim) Reload();
}

void kx_Gun::Reload(float delay) {
    // A reload that is waiting or running is not started twice, but a full magazine is not checked
    // here as it is in OnReload.
    if (!isReloading && !reloadWaiting_) StartRoutine(ReloadRoutine(delay));
}

Routine kx_Gun::ReloadRoutine(float delay) {
    isAiming = isFiring = CanFire = false;
    reloadWaiting_ = true;
    if (delay > 0.0f) co_await engine::Seconds(delay);
    reloadWaiting_ = false;
    // inReloadMode lets the routine pass with an empty reserve, and further down it also skips the
    // charge for a magazine.
    if (numberOfClips <= 0 && !inReloadMode) {
        EndReload();
        co_return;
    }

    isReloading = true;
    const bool countsMagazines = AmmoType == AmmunitionType::Clips;
    // For 30 rounds per magazine with 12 left, 18 are missing. Clips loads all 18, whereas Bullets
    // with 10 in reserve loads min(10, 18) = 10.
    const auto loadable = [&] {
        const int missing = bulletsPerClip - bulletsLeft;
        return countsMagazines ? missing : std::min(numberOfClips, missing);
    };
    if (const auto animation = WeaponAnimation()) {
        if (reloadPer == ReloadPer::Bullet) {
            animation->SplitReload(Info().ReloadTime, loadable());
            // The weapon stays in its reloading state, since this path does not reach EndReload
            // below. FinishReload ends that state.
            co_return;
        }
        animation->Reload(Info().ReloadTime);
    }
    if (!SoundReloadByAnim) StartRoutine(ReloadSoundIE());
    // A magazine is paid for at the start and costs one whole unit, however many rounds were left
    // in the old one.
    if (countsMagazines && !inReloadMode) --numberOfClips;
    if (Info().Type == GunType::Grenade) ShowHeldAmmo(true);

    co_await engine::Seconds(Info().ReloadTime);
    // Counted again after the wait, so the amount matches the magazine as it is now.
    AddBullet(loadable());
    EndReload();
}

void kx_Gun::EndReload() {
    isReloading = inReloadMode = false;
    CanAim = CanFire = true;
    UpdateUI();
}

// Does not limit the amount, so callers must not pass more than is missing or in reserve.
void kx_Gun::AddBullet(int bullet) {
    if (AmmoType == AmmunitionType::Bullets) numberOfClips -= bullet;
    bulletsLeft += bullet;
    UpdateUI();
}

void kx_Gun::FinishReload() {
    // With Bullets the reserve was already reduced by each AddBullet call, so only Clips pays
    // here.
    if (AmmoType == AmmunitionType::Clips) --numberOfClips;
    EndReload();
}

void kx_Gun::CancelReloading() {
    if (WeaponAnimation()) WeaponAnimation()->CancelReload();
}

void kx_Gun::PlayReloadAudio(int part) {
    const Clip* clips[] = {&ReloadSound, &ReloadSound2, &ReloadSound3};
    if (!SoundReloadByAnim && part >= 0 && part < std::ssize(clips)) Source->Play(*clips[part]);
}

Routine kx_Gun::ReloadSoundIE() {
    const float third = Info().ReloadTime / 3.0f;
    if (ReloadSound) {
        Source->Play(ReloadSound);
        manager_->HeadAnimation(kx_GunManager::HeadMagazineOut);
    }
    if (ReloadSound2) {
        const bool byShell = Info().Type == GunType::Shotgun;
        const int count = byShell ? bulletsPerClip - bulletsLeft : 1;
        for (int played = 0; played < count; ++played) {
            // A shotgun shares the middle third among its missing shells. With a reload time of 3
            // seconds and 4 shells, each waits 1 / 4 + 0.025 = 0.275 seconds.
            co_await engine::Seconds(third / static_cast<float>(count) + (byShell ? ShellSoundGap : 0.0f));
            Source->Play(ReloadSound2);
        }
    }
    if (ReloadSound3) {
        co_await engine::Seconds(third);
        Source->Play(ReloadSound3);
        manager_->HeadAnimation(kx_GunManager::HeadMagazineIn);
    }
    co_await engine::Seconds(HeadSettleSeconds);
    manager_->HeadAnimation(kx_GunManager::HeadRests);
}

void kx_Gun::OnPickUpAmmo(int bullets, int clips, int projectiles) {
    if (Info().Type == GunType::Knife) return;
    if (AmmoType == AmmunitionType::Clips) {
        // The reserve is capped at its maximum, and this branch gives no notice. The other two
        // branches add without a cap.
        if (numberOfClips < maxNumberOfClips) numberOfClips = std::min(maxNumberOfClips, numberOfClips + clips);
    } else if (Info().Type == GunType::Grenade) {
        numberOfClips += projectiles;
        Notify(engine::Format("+{0} {1}", projectiles, Info().Name));
    } else {
        // Two magazines of 30 and 10 loose bullets add 10 + 2 * 30 = 70 cartridges.
        const int cartridges = bullets + clips * bulletsPerClip;
        numberOfClips += cartridges;
        Notify(engine::Format("+{0} {1} Bullets", cartridges, Info().Name));
    }
    UpdateUI();
}

void kx_Gun::FillAmmoToMax() {
    if (Info().Type == GunType::Knife) return;
    bulletsLeft = bulletsPerClip;
    SetReserveMagazines(maxNumberOfClips);
    UpdateUI();
}

bool kx_Gun::IsFullAmmo() const {
    return Info().Type == GunType::Knife || (bulletsLeft >= bulletsPerClip && ReserveMagazines() >= maxNumberOfClips);
}

int kx_Gun::GetCompactClips() const {
    return bulletsPerClip == 0 ? 0 : numberOfClips / bulletsPerClip;
}

int kx_Gun::ReservePerMagazine() const {
    // At least 1, so the result can also serve as a divisor when the magazine size is 0.
    return AmmoType == AmmunitionType::Bullets ? std::max(bulletsPerClip, 1) : 1;
}

void kx_Gun::UpdateUI() {
    // The HUD shows the weapon in hand, also while a holstered one is refilled.
    if (!Self().ActiveInHierarchy()) return;
    if (const auto bank = kx_PlayerUIBank::Instance()) bank->UpdateWeaponState(*this);
}
