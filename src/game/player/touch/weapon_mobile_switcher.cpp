/*
 * Keeps the icon in step with the weapon in hand and passes the switch buttons on to the local
 * player's gun manager. That manager is looked up at spawn, or later when it is needed and still
 * unset. The icon is set from the weapon change event, from TakeFirst and from ChangeWeapon, and
 * all three go through ShowWeapon.
 */
#include "game/player/touch/weapon_mobile_switcher.h"

#include "engine/ui/image.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/settings/game_data.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"

REGISTER_COMPONENT(kx_WeaponMobileSwitcher);

namespace {
/// The gun manager draws the first weapon a moment after the spawn.
constexpr float FirstWeaponDelay = 1.0f;
}  // namespace

void kx_WeaponMobileSwitcher::Describe(engine::Type<kx_WeaponMobileSwitcher>& type) {
    type.Field("PreviewImage", &kx_WeaponMobileSwitcher::PreviewImage, engine::Required);
    type.Action("ChangeWeapon", &kx_WeaponMobileSwitcher::ChangeWeapon);
}

void kx_WeaponMobileSwitcher::OnEnable() {
    kx_EventHandler::onLocalPlayerSpawn.Add(this, &kx_WeaponMobileSwitcher::OnLocalSpawn);
    kx_EventHandler::OnChangeWeapon.Add(this, &kx_WeaponMobileSwitcher::ShowWeapon);
    // The spawn may have come before this was enabled, so the weapon in hand is taken now.
    TakeFirst();
}

void kx_WeaponMobileSwitcher::OnDisable() {
    kx_EventHandler::onLocalPlayerSpawn.RemoveAll(this);
    kx_EventHandler::OnChangeWeapon.RemoveAll(this);
}

void kx_WeaponMobileSwitcher::TakeGunManager() {
    if (const auto player = kx_PlayerReferences::LocalPlayer()) {
        // The manager is found even while its object is switched off.
        GunManager = player->Self().GetComponentInChildren<kx_GunManager>(engine::Inactive::Include);
    }
}

void kx_WeaponMobileSwitcher::OnLocalSpawn() {
    TakeGunManager();
    // At the spawn itself there may be no current gun yet, and TakeFirst would leave the icon as
    // it was.
    Invoke("TakeFirst", FirstWeaponDelay, &kx_WeaponMobileSwitcher::TakeFirst);
}

void kx_WeaponMobileSwitcher::ShowWeapon(int gunId) {
    PreviewImage->SetSprite(kx_GameData::Instance()->GetWeapon(gunId).GunIcon);
}

void kx_WeaponMobileSwitcher::TakeFirst() {
    if (!GunManager) TakeGunManager();
    if (!GunManager) return;
    if (const Ref<kx_Gun> gun = GunManager->CurrentGun) ShowWeapon(gun->GunID);
}

void kx_WeaponMobileSwitcher::ChangeWeapon(bool forward) {
    if (!GunManager && kx_PlayerReferences::LocalPlayer()) {
        TakeGunManager();
        Invoke("TakeFirst", FirstWeaponDelay, &kx_WeaponMobileSwitcher::TakeFirst);
    }
    if (!GunManager) return;
    // The icon comes from the slot that the switch returns, so it does not depend on when
    // CurrentGun changes. An empty slot leaves the icon alone.
    const int slot = forward ? GunManager->SwitchNext() : GunManager->SwitchPrevious();
    if (const Ref<kx_Gun> gun = GunManager->PlayerEquip[slot]) ShowWeapon(gun->GunID);
}
