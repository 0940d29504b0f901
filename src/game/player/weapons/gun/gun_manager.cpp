/*
 * Sets up the local player's weapon slots and controls when weapons may be used. OnCreate finds
 * the components around the holder and fills the slots from the class or the room's rules, OnStart
 * then prepares the equipped weapons and draws one, and OnUpdate reads input while the cursor is
 * locked. Blocking, releasing and being knocked down all work on currentWeaponIndex and CanSwich.
 * DrawCurrentSlot sets CanSwich to true, so code that wants switching locked has to clear the flag
 * after drawing.
 */
#include "game/player/weapons/gun/gun_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/network/extensions.h"
#include "game/ground/services/match_services.h"
#include "game/ground/utility/utility_helper.h"
#include "game/player/hud/crosshair.h"
#include "game/player/hud/menu_state.h"
#include "game/player/hud/player_ui_bank.h"
#include "game/player/items/gun_pick_up_manager.h"
#include "game/player/loadouts/class_manager.h"
#include "game/player/object/player_network.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/ui/weapon_loadout_ui.h"

namespace {
constexpr float InsertFadeSeconds = 0.2f;
}

void kx_GunManager::Describe(engine::Type<kx_GunManager>& type) {
    type.Field("AllGuns", &kx_GunManager::AllGuns, engine::Required)
        .Field("SwichTime", &kx_GunManager::SwichTime)
        .Field("PickUpTime", &kx_GunManager::PickUpTime)
        .Field("changeWeaponStyle", &kx_GunManager::changeWeaponStyle)
        .Field("HeadAnimator", &kx_GunManager::HeadAnimator)
        .Field("TrowPoint", &kx_GunManager::TrowPoint)
        .Field("SwitchFireAudioClip", &kx_GunManager::SwitchFireAudioClip)
        .Field("currentWeaponIndex", &kx_GunManager::currentWeaponIndex, engine::Transient)
        .Field("CanSwich", &kx_GunManager::CanSwich, engine::Transient)
        .Field("isGameStarted", &kx_GunManager::isGameStarted, engine::Transient)
        .Action("ChangeTo", &kx_GunManager::ChangeTo)
        .Action("ChangeToInstant", &kx_GunManager::ChangeToInstant);
}

Ref<kx_GunManager> kx_GunManager::Instance() {
    return engine::Singleton<kx_GunManager>();
}

void kx_GunManager::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    // The weapon camera draws everything in the holder, and nothing else.
    Self().SetLayerRecursively(Self().Layer());
    source_ = GetComponent<engine::AudioSource>();
    sync_ = GetComponentInParent<kx_PlayerNetwork>();
    // A head animator set in the editor wins over the one found above the holder.
    if (!HeadAnimator) HeadAnimator = GetComponentInParent<engine::Animator>();
    const Ref<kx_MatchClock> timer = kx_MatchClock::Instance();
    // The clock is read as well as the start event, so a holder created while the match is already
    // running does not depend on an event that may have passed. Without a clock the flag stays
    // false until OnMatchStart.
    isGameStarted = timer && timer->ClockState() == RoomTimeState::Started;
    // Passes thrown weapons on to the pick-up manager. With no manager in the scene, this listener
    // drops the event silently.
    onThrowGun.Add([](const ThrownGun& gun) {
        const Ref<kx_GunPickUpManager> pickUps = kx_GunPickUpManager::Instance();
        if (pickUps) pickUps->TrownGun(gun.id, gun.position, {gun.clips, gun.bullets}, gun.autoDestroy);
    });
    SetUpLoadout();
}

void kx_GunManager::SetUpLoadout() {
    const AssetRef<kx_ClassManager> classes = kx_ClassManager::Instance();
    // Saved before the room's rule below can replace m_Class, so the menu state keeps the class
    // that was set until then.
    kx_MenuState::PlayerClass = classes->m_Class;
    if (const auto* rule = kx_UtilityHelper::GetCustomValueFor(PropertiesKeys::EditorGameSettings::PlayerLoadout)) {
        // An id that belongs to no class leaves the current class in place.
        classes->m_Class = kx_ClassManager::ClassOfId(rule->DefaultInt).value_or(classes->m_Class);
    }
    if (online::Network::InRoom() && kx_Extensions::GetRoomInfo(online::Network::CurrentRoom()).snipersOnly) {
        classes->SetUpSnipers(*this);
    } else {
        classes->SetUpClasses(*this);
    }
    if (GetGameMode() == GameMode::ZM) KeepOnlyPistolAndKnife();
    // Runs after the mode has trimmed the slots, so a weapon that was just taken out is not
    // initialised here. Slots may be empty.
    for (const Ref<kx_Gun>& gun : PlayerEquip) {
        if (gun) gun->Initialized();
    }
}

// Empties the first three slots, leaves the knife slot as it is and puts the pistol in the
// secondary slot. The pistol is recognised by its object name in any letter case, so renaming that
// object breaks the lookup. If none is found, the secondary slot stays empty and the player starts
// with empty hands.
void kx_GunManager::KeepOnlyPistolAndKnife() {
    PlayerEquip[PrimarySlot] = PlayerEquip[SecondarySlot] = PlayerEquip[GrenadeSlot] = nullptr;
    for (const Ref<kx_Gun>& gun : AllGuns) {
        if (engine::ToLower(gun->Self().Name()) == "pistol") PlayerEquip[SecondarySlot] = gun;
    }
    if (!PlayerEquip[SecondarySlot]) Log::Info("Couldn't find pistol");
    currentWeaponIndex = SecondarySlot;
}

void kx_GunManager::OnStart() {
    for (const Ref<kx_Gun>& gun : PlayerEquip) {
        if (gun) gun->Setup(true);
    }
    if (const auto strip = LoadoutStrip()) strip->SetInitLoadout(PlayerEquip);
    DrawCurrentSlot();

    const Ref<kx_MatchServices> match = kx_MatchServices::Instance();
    // Has to follow DrawCurrentSlot, which shows the weapon and allows switching; in the other
    // order the block would be undone at once.
    if (match->MatchPhase() == MatchState::Waiting && !match->EnteredPlay()) BlockAllWeapons();
}

// Each handler added here has its counterpart in OnDisable. Keep the two in step, or a disabled
// holder would go on receiving events.
void kx_GunManager::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    kx_EventHandler::OnPickUpGun.Add(this, &kx_GunManager::PickUpGun);
    kx_EventHandler::onMatchStart.Add(this, &kx_GunManager::OnMatchStart);
}

void kx_GunManager::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_EventHandler::OnPickUpGun.Remove(this, &kx_GunManager::PickUpGun);
    kx_EventHandler::onMatchStart.Remove(this, &kx_GunManager::OnMatchStart);
}

void kx_GunManager::OnUpdate() {
    if (kx_MenuState::Instance()->isCursorLocked) InputControl();
    // Refreshed after input. While a switch is still running the index has already moved, so
    // CurrentGun names the incoming weapon before it is visible.
    CurrentGun = InHand();
}

Ref<kx_Gun> kx_GunManager::GetCurrentWeapon() const {
    // CurrentGun may still be empty before the first draw or update; the slot in hand answers
    // then.
    return CurrentGun ? CurrentGun : InHand();
}

int kx_GunManager::GetCurrentGunID() const {
    const Ref<kx_Gun> gun = GetCurrentWeapon();
    return gun ? gun->GunID : -1;
}

// Searches all weapon objects of the player, equipped or not, while Equipped looks at the slots
// alone and stays quiet when it finds nothing.
Ref<kx_Gun> kx_GunManager::GetGunOnListById(int id) const {
    const Ref<kx_Gun>* gun = AllGuns.Find([id](const Ref<kx_Gun>& other) { return other->GunID == id; });
    if (!gun) Log::Error("Gun: {} has not been added on this player list.", id);
    return gun ? *gun : nullptr;
}

Ref<kx_Gun> kx_GunManager::Equipped(int gunID) const {
    const Ref<kx_Gun>* gun =
        PlayerEquip.Find([gunID](const Ref<kx_Gun>& other) { return other && other->GunID == gunID; });
    return gun ? *gun : nullptr;
}

void kx_GunManager::BlockAllWeapons() {
    // A switch left running would end in DrawCurrentSlot, which would show a weapon again and set
    // CanSwich. The slot index is kept, so ReleaseWeapons(false) brings back the same slot.
    switching_.Stop();
    HideAllGuns();
    if (const auto crosshair = kx_UCrosshair::Instance()) {
        crosshair->Show(false);
        crosshair->Block = true;
    }
    CanSwich = false;
    if (sync_) sync_->SetWeaponBlocked(true);
}

void kx_GunManager::ReleaseWeapons(bool takeFirst) {
    if (const auto crosshair = kx_UCrosshair::Instance()) {
        crosshair->Block = false;
        crosshair->Show(true);
    }
    if (takeFirst) currentWeaponIndex = PrimarySlot;
    // Also sets CanSwich again, which BlockAllWeapons had cleared.
    DrawCurrentSlot();
    if (sync_) sync_->SetWeaponBlocked(false);
}

void kx_GunManager::OnKnocked(bool Knocked) {
    switching_.Stop();
    if (Knocked) currentWeaponIndex = SecondarySlot;
    DrawCurrentSlot();
    // Must come after the draw, which sets CanSwich to true. A knocked player is thus held to the
    // secondary slot, and getting up redraws the current slot and allows switching.
    CanSwich = !Knocked;
}

void kx_GunManager::HeadAnimation(int state, float /*speed*/) {
    if (!HeadAnimator) return;
    // States 0 to 2 are written to the animator's Reload parameter, while 3 is a cross-fade of its
    // own. Other values do nothing.
    if (state >= HeadRests && state <= HeadMagazineIn) HeadAnimator->SetInteger("Reload", state);
    if (state == HeadInsert) HeadAnimator->CrossFade("Insert", InsertFadeSeconds, 0);
}

void kx_GunManager::PlayHeadState(std::string_view state) {
    if (HeadAnimator) HeadAnimator->Play(state, 0);
}

void kx_GunManager::PlaySound(int id) {
    if (id == 0 && source_) source_->Play(SwitchFireAudioClip);
}

Ref<kx_WeaponLoadoutUI> kx_GunManager::LoadoutStrip() {
    const Ref<kx_PlayerUIBank> bank = kx_PlayerUIBank::Instance();
    return bank ? bank->LoadoutUI : nullptr;
}

REGISTER_COMPONENT(kx_GunManager);
