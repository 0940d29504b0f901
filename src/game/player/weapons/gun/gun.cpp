/*
 * Carries a weapon through its life in the player's hands: one-time set-up, the work of being
 * switched on and off, and the update of each frame. Set-up binds the cameras, sources and owner
 * that the other methods dereference, so it has to come first. Enabling then registers handlers
 * and starts the Draw routine, and firing stays barred until that routine ends. A frame reads
 * input before it aims, publishes the state and adjusts the spread, so the later steps work with
 * flags that are already current. Putting the weapon away stops its routines but remembers an
 * interrupted reload for the next draw.
 */
#include "game/player/weapons/gun/gun.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/network/extensions.h"
#include "game/ground/utility/utility_helper.h"
#include "game/player/hud/crosshair.h"
#include "game/player/hud/menu_state.h"
#include "game/player/movement/first_person_controller.h"
#include "game/player/object/player_network.h"
#include "game/player/object/player_references.h"
#include "game/player/object/player_settings.h"
#include "game/player/touch/touch_helper.h"
#include "game/player/weapons/animation/weapon_animation.h"
#include "game/player/weapons/gun/gun_manager.h"
#include "game/player/weapons/gun/weapon_logic.h"
#include "game/player/weapons/motion/weapon_sway.h"

namespace {

using Rule = PropertiesKeys::EditorGameSettings;

// Matched against the Name in the weapon's record, so a spelling that differs there silently
// leaves the recorded damage in force.
constexpr std::pair<std::string_view, Rule> DamageRules[] = {
    {"Rifle", Rule::RifleDamage},   {"Pistol", Rule::PistolDamage}, {"Shotgun", Rule::ShotgunDamage},
    {"Sniper", Rule::SniperDamage}, {"Knife", Rule::KnifeDamage},   {"Grenade Launcher", Rule::LauncherDamage}};

int CrosshairStyleOf(GunType type) {
    switch (type) {
        case GunType::Knife:
            return 1;
        case GunType::Shotgun:
            return 2;
        case GunType::Grenade:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

// Gives a reference, not a copy: ChangeTypeFire writes the chosen mode through it, and later calls
// read that mode back.
kx_GunInfo& kx_GunBase::Info() const {
    return kx_GameData::Instance()->GetWeapon(GunID);
}

void kx_Gun::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    Initialized();
}

void kx_Gun::Initialized() {
    if (isInitialized_) return;
    player_ = GetComponentInParent<kx_PlayerReferences>();
    manager_ = GetComponentInParent<kx_GunManager>();
    PlayerCamera = player_->playerSettings->PlayerCamera;
    if (!Source) Source = GetComponent<engine::AudioSource>();
    if (!Source) Source = Self().AddComponent<engine::AudioSource>();
    // Looking for a component first would find Source again. PlayFireAudio changes the pitch of
    // this one, which must not carry over to the draw and dry-fire sounds.
    if (!FireSource) FireSource = Self().AddComponent<engine::AudioSource>();
    if (weaponRenders.empty()) weaponRenders = GetComponentsInChildren<engine::MeshRenderer>(engine::Inactive::Include);

    RoomAutoFire =
        online::Network::InRoom() && online::Network::CurrentRoom().Properties().Get(RoomKeys::AutoFire, false);
    // Aim recomputes spreadMinMax from this copy each frame. Scaling the live value instead would
    // halve it again on each aimed frame.
    defaultSpreadRange = spreadMinMax;
    AmmoType = kx_GameData::Instance()->AmmoType;
    if (const auto crosshair = kx_UCrosshair::Instance()) crosshair->Block = false;

    // Needs PlayerCamera for the zoom and AmmoType for the unit of the reserve, so both are
    // assigned above.
    Setup(false);
    if (WeaponBinding) WeaponBinding->Initialitate(*this);
    // OnEnable and OnDisable take this flag as the promise that the sources, cameras and owner are
    // bound, so it is raised only after Setup.
    isInitialized_ = true;
    ApplyLevelRules();
}

void kx_Gun::ApplyLevelRules() {
    CustomDamage = Info().Damage;
    for (const auto& [name, rule] : DamageRules) {
        const SettingsValue* value = name == Info().Name ? kx_UtilityHelper::GetCustomValueFor(rule) : nullptr;
        // A rule of zero or less still leaves one point of damage, and fractions are cut off: 35.7
        // gives 35, -2 gives 1.
        if (value) CustomDamage = value->DefaultFloat > 0.0f ? engine::FloorToInt(value->DefaultFloat) : 1;
    }
    if (const SettingsValue* value = kx_UtilityHelper::GetCustomValueFor(Rule::InfiniteAmmo)) {
        InfiniteAmmo = value->DefaultBool;
    }
}

void kx_Gun::Setup(bool initial) {
    bulletsLeft = bulletsPerClip;
    inReloadMode = reloadWaiting_ = false;
    DefaultPos = Self().LocalPosition();

    // Relies on the weapon camera being the first child of the player camera.
    WeaponCamera = PlayerCamera->Self().Child(0).GetComponent<engine::Camera>();
    defaultZoom_ = static_cast<float>(kx_MenuState::Instance()->WeaponCameraFov());
    WeaponCamera->fieldOfView = defaultZoom_;

    if (!initial) {
        defaultSwaySmoothness_ = player_->weaponSway->m_ReturnSpeed;
        // Multiplies the reserve in place, so a second pass would convert it twice. Later calls
        // must therefore come with `initial` set.
        SetReserveMagazines(numberOfClips);
    }
    CanAim = true;
    // Only shotguns and snipers keep a cartridge-by-cartridge setting from content; other types
    // are forced to whole magazines.
    if (Info().Type != GunType::Shotgun && Info().Type != GunType::Sniper) reloadPer = ReloadPer::Magazine;
}

void kx_Gun::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    kx_TouchHelper::OnFireClick.Add(this, &kx_Gun::OnFire);
    kx_TouchHelper::OnReload.Add(this, &kx_Gun::OnReload);
    if (!isInitialized_) return;

    Source->Play(TakeSound);
    CanFire = false;
    UpdateUI();
    StartRoutine(Draw(WeaponAnimation() ? WeaponAnimation()->DrawWeapon() : 0.0f));
    kx_EventHandler::OnKitAmmo.Add(this, &kx_Gun::OnPickUpAmmo);
    kx_EventHandler::OnRoundEnd.Add(this, &kx_Gun::OnRoundEnd);

    if (const auto crosshair = kx_UCrosshair::Instance()) crosshair->Change(CrosshairStyleOf(Info().Type));
    SetFireTypeName();
    player_->playerSettings->DoSpawnWeaponRenderEffect(weaponRenders);
    ShowHeldAmmo(bulletsLeft > 0);
}

Routine kx_Gun::Draw(float seconds) {
    // Cleared before the wait, so that a flag found raised afterwards belongs to a reload
    // requested during the draw. CanFire then stays false for it.
    const bool wasAboutToReload = std::exchange(reloadWaiting_, false);
    if (seconds > 0.0f) co_await engine::Seconds(seconds);
    CanFire = !isReloading && !reloadWaiting_;
    CanAim = true;
    // inReloadMode stands for a reload that was running when the weapon was put away, the other
    // flag for one still in its delay.
    if (inReloadMode || wasAboutToReload) Reload();
}

void kx_Gun::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_EventHandler::OnKitAmmo.Remove(this, &kx_Gun::OnPickUpAmmo);
    kx_EventHandler::OnRoundEnd.Remove(this, &kx_Gun::OnRoundEnd);
    kx_TouchHelper::OnFireClick.Remove(this, &kx_Gun::OnFire);
    kx_TouchHelper::OnReload.Remove(this, &kx_Gun::OnReload);
    if (!isInitialized_) return;

    if (isAiming && PlayerCamera) PlayerCamera->fieldOfView = defaultZoom_;
    StopActions();
    // DisableWeapon may have moved the flag already. The exchange then yields false and
    // inReloadMode keeps its value.
    if (std::exchange(isReloading, false)) inReloadMode = true;
    isAiming = isFiring = false;
    // Setup takes the position as the rest position, so it must not be left half aimed.
    Self().SetLocalPosition(DefaultPos);
}

// Bars firing and aiming at once, while the object stays active for the hiding animation;
// OnDisable completes the clean-up later. A fast kill leaves running routines alone, and a weapon
// without animation reports 0 seconds.
float kx_Gun::DisableWeapon(bool isFastKill) {
    CanAim = CanFire = false;
    if (std::exchange(isReloading, false)) inReloadMode = true;
    manager_->HeadAnimation(kx_GunManager::HeadRests);
    PlayerCamera->fieldOfView = defaultZoom_;
    if (!isFastKill) StopActions();
    return WeaponAnimation() ? WeaponAnimation()->HideWeapon() : 0.0f;
}

/// Ends the routines together with the flags that only they would have cleared.
void kx_Gun::StopActions() {
    StopAllRoutines();
    isBursting = alreadyKnife_ = grenadeFired_ = false;
}

bool kx_Gun::CanBeTaken() const {
    return canBeTakenWhenIsEmpty || bulletsLeft > 0 || numberOfClips > 0;
}

Ref<kx_WeaponAnimation> kx_Gun::WeaponAnimation() {
    // Null when the weapon has no such child, which is why callers test the result. A failed
    // search is repeated on the next call.
    if (!animation_) animation_ = GetComponentInChildren<kx_WeaponAnimation>(engine::Inactive::Include);
    return animation_;
}

void kx_Gun::ShowHeldAmmo(bool show) {
    for (const Ref<Object>& held : OnAmmoLauncher) held->SetActive(show);
}

void kx_Gun::OnUpdate() {
    const Ref<kx_MenuState> menu = kx_MenuState::Instance();
    if (!menu->isCursorLocked) {
        // Read again on each frame with a free cursor, so a change made in the menu shows at once
        // and becomes the zoom that lowering the weapon restores.
        defaultZoom_ = static_cast<float>(menu->WeaponCameraFov());
        WeaponCamera->fieldOfView = PlayerCamera->fieldOfView = defaultZoom_;
        isFiring = false;
        return;
    }
    if (!enabledInRound_) {
        isFiring = false;
        return;
    }
    InputUpdate();
    Aim();
    SyncState();
    UpdateSpread();
}

void kx_Gun::SyncState() {
    // The order of the branches is the priority: a weapon that is reloading with the aim still
    // held reports Reloading, not Aiming.
    if (isReloading) {
        FPState = PlayerFPState::Reloading;
    } else if (isFiring) {
        FPState = isAiming ? PlayerFPState::FireAiming : PlayerFPState::Firing;
    } else if (isAiming) {
        FPState = PlayerFPState::Aiming;
    } else {
        FPState = IsRunning() ? PlayerFPState::Running : PlayerFPState::Idle;
    }
    if (player_->playerNetwork) player_->playerNetwork->FPState = FPState;
}

bool kx_Gun::IsRunning() const {
    return player_->firstPersonController->State == PlayerState::Running;
}

bool kx_Gun::IsHandWeapon() const {
    return Info().Type == GunType::Grenade || Info().Type == GunType::Knife;
}
