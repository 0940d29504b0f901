/*
 * Turns keys, touches and auto-fire into shots, aiming, reloads and changes of fire mode.
 * ReadControls gathers a frame's input into one struct, and InputUpdate acts on it: auto-fire
 * first, then a fresh press, then a held trigger, with aim, reload and mode after them. Key
 * presses and touch taps meet in OnFire, which deals with an empty magazine or a running reload
 * before FireOnce picks the method for the weapon's type. A WeaponBinding, where present, takes
 * over the shot for presses and for the held trigger.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/ground/localization/game_texts.h"
#include "game/ground/settings/game_data.h"
#include "game/player/hud/crosshair.h"
#include "game/player/hud/player_ui_bank.h"
#include "game/player/input/input.h"
#include "game/player/touch/auto_weapon_fire.h"
#include "game/player/touch/touch_helper.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"
#include "game/player/weapons/gun/weapon_logic.h"

namespace {

/// How long a single shot counts as firing, for the recoil, the spread and the other clients.
constexpr float SingleShotSeconds = 0.12f;
constexpr float EmptyHandReloadDelay = 1.0f;

const char* FireTypeName(GunType type) {
    switch (type) {
        case GunType::Machinegun:
            return kx_GameTexts::FireTypeAuto;
        case GunType::Burst:
            return kx_GameTexts::FireTypeSemi;
        case GunType::Shotgun:
        case GunType::Sniper:
        case GunType::Pistol:
            return kx_GameTexts::FireTypeSingle;
        default:
            return "--";
    }
}

}  // namespace

kx_Gun::Controls kx_Gun::ReadControls() const {
    Controls controls;
    if (kx_Input::UsesBindings()) {
        controls.pressed = kx_Input::isButtonDown("SingleFire");
        controls.held = kx_Input::isButton("Fire");
        controls.aim = kx_Input::isButton("Aim");
    } else if (const auto touch = kx_TouchHelper::Instance()) {
        // Taps arrive through the hub's fire event; holding the button fires an automatic weapon.
        controls.held = touch->FireDown;
        controls.aim = touch->isAim;
        // The auto-fire component knows whether the level's rule or the room allows it.
        const auto autoFire = kx_AutoWeaponFire::Instance();
        // Left unset while the fire button is held, so the player's own trigger takes precedence.
        // A value of false differs from unset: auto-fire is in charge but has no target.
        if (autoFire && autoFire->autoFire && !touch->FireDown) controls.autoFire = autoFire->Fire();
    }
    controls.reload = kx_Input::isButtonDown("Reload");
    controls.changeFireType = kx_Input::isButtonDown("FireType");
    return controls;
}

void kx_Gun::InputUpdate() {
    if (kx_GameData::Instance()->isChating || !manager_->isGameStarted) return;
    const Controls controls = ReadControls();
    // Taken before anything fires. The last cartridge makes m_CanFire false, yet the frame that
    // fired it must still count as firing in UpdateTriggerState.
    const bool couldFire = m_CanFire();

    autoFireOnTarget_ = controls.autoFire.value_or(false);
    if (controls.autoFire) HandleAutoFire(*controls.autoFire);
    const bool isRecoveringKnife = Info().Type == GunType::Knife && alreadyKnife_;
    if (controls.pressed && !isRecoveringKnife) OnFire();
    // Asked afresh, because auto-fire or the press above may have emptied the magazine.
    if (controls.held && m_CanFire()) {
        if (WeaponBinding) {
            WeaponBinding->OnFire();
        } else if (Info().Type == GunType::Machinegun) {
            MachineGunFire();
        }
    }

    if (!IsHandWeapon()) isAiming = controls.aim && CanAim && !IsRunning();
    if (const auto crosshair = kx_UCrosshair::Instance()) crosshair->OnAim(isAiming);
    if (controls.reload) OnReload();
    if (controls.changeFireType) ChangeTypeFire();
    // Knives and grenades are left out because their firing flag is not timed here: GrenadeFire
    // raises it and ThrowGrenade lowers it at the release.
    if (!IsHandWeapon()) UpdateTriggerState(controls, couldFire);
}

void kx_Gun::UpdateTriggerState(const Controls& controls, bool couldFire) {
    const bool automatic = Info().Type == GunType::Machinegun;
    // A pistol shot at 5.00 s counts as firing until 5.12 s. A burst renews the time on each frame
    // in which the weapon could fire.
    if (couldFire && (controls.pressed || isBursting)) firingUntil_ = Time::Now() + SingleShotSeconds;
    isFiring = autoFireOnTarget_ || (automatic && controls.held && couldFire) || Time::Now() < firingUntil_;
}

void kx_Gun::HandleAutoFire(bool onTarget) {
    isFiring = onTarget;
    if (!onTarget || !m_CanFire()) return;
    // Auto-fire throws no grenades and fires a sniper only when aimed. The knife needs its own
    // test, as m_CanFire does not look at alreadyKnife_.
    switch (Info().Type) {
        case GunType::Grenade:
            return;
        case GunType::Sniper:
            if (isAiming) SniperFire();
            return;
        case GunType::Knife:
            if (!alreadyKnife_) Knife_Fire(false);
            return;
        case GunType::Machinegun:
            return MachineGunFire();
        default:
            return FireOnce();
    }
}

void kx_Gun::OnFire() {
    // Touch taps arrive by event and not through OnUpdate, so the end of the round has to be
    // checked here as well.
    if (!manager_->isGameStarted || !enabledInRound_) return;
    const GunType type = Info().Type;
    // There is no return after the dry click, since m_CanFire below refuses an empty magazine
    // anyway.
    if (bulletsLeft <= 0 && !isReloading && type != GunType::Knife) {
        if (DryFireSound) Source->Play(DryFireSound);
        if (type == GunType::Grenade && numberOfClips > 0 && CanFire) Reload(EmptyHandReloadDelay);
    }
    // Comes before the check below, which refuses any shot while isReloading is set.
    if (isReloading && bulletsLeft > 0 && (type == GunType::Shotgun || type == GunType::Sniper)) CancelReloading();

    if (!m_CanFire()) return;
    if (WeaponBinding) return WeaponBinding->OnFireDown();
    FireOnce();
}

void kx_Gun::FireOnce() {
    switch (Info().Type) {
        case GunType::Machinegun:
            // Automatic fire comes from the held trigger in InputUpdate; a press alone adds no
            // shot.
            return;
        case GunType::Pistol:
            // Single fire is the automatic method called once for each press, so the fire rate
            // still limits fast clicking.
            return MachineGunFire();
        case GunType::Shotgun:
            return ShotGun_Fire();
        case GunType::Sniper:
            return SniperFire();
        case GunType::Burst:
            if (!isBursting) StartRoutine(Burst_Fire());
            return;
        case GunType::Grenade:
            return GrenadeFire(false);
        case GunType::Knife:
            Knife_Fire(false);
            return;
        default:
            Log::Warning("Unknown gun type");
    }
}

bool kx_Gun::m_CanFire() const {
    return bulletsLeft > 0 && CanFire && !isReloading && (kx_GameData::Instance()->CanFireWhileRunning || !IsRunning());
}

void kx_Gun::ChangeTypeFire() {
    // The modes in the order in which the switch visits them.
    const std::pair<GunType, bool> modes[] = {
        {GunType::Machinegun, CanAuto}, {GunType::Burst, CanSemi}, {GunType::Pistol, CanSingle}};
    constexpr int ModeCount = std::size(modes);
    const auto current = std::ranges::find(modes, Info().Type, &std::pair<GunType, bool>::first) - modes;
    // A type outside the table, such as a shotgun, makes the search end at index 3, and the switch
    // does nothing.
    if (current == ModeCount) return;

    for (int step = 1; step < ModeCount; ++step) {
        // Wraps around and skips barred modes: from Burst at index 1 it tries Pistol at 2, then
        // Machinegun at 0. If neither is permitted, the mode stays as it is.
        const auto& [type, permitted] = modes[(current + step) % ModeCount];
        if (!permitted) continue;
        Info().Type = type;
        break;
    }
    SetFireTypeName();
    manager_->PlaySound(0);
}

void kx_Gun::SetFireTypeName() {
    const Ref<kx_PlayerUIBank> bank = kx_PlayerUIBank::Instance();
    if (bank && bank->FireTypeText) bank->FireTypeText->text = FireTypeName(Info().Type);
}
