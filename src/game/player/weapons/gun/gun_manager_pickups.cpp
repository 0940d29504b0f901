/*
 * Brings weapons and ammunition into the player's slots and sends replaced ones out through
 * onThrowGun. Picking up a weapon that is already equipped adds ammunition; a new one fills an
 * empty slot or replaces the weapon in hand, and PickUpRoutine shows it after a delay. GetGun does
 * the exchange at once, without that delay.
 */
#include "game/player/items/gun_pick_up_manager.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"

void kx_GunManager::PickUpGun(const GunPickUpData& e) {
    if (!kx_GunPickUpManager::Instance()) return Log::Error("Need a 'Pick Up Manager' in scene!");
    if (IsWeaponExist(e.ID)) {
        for (const Ref<kx_Gun>& gun : PlayerEquip) {
            if (gun && gun->GunID == e.ID) gun->OnPickUpAmmo(e.Bullets, e.Clips, 1);
        }
        return;
    }
    const Ref<kx_Gun> gun = GetGunOnListById(e.ID);
    if (!gun) return;

    const Ref<kx_Gun> from = InHand();
    std::optional<ThrownGun> replaced;
    // The first empty slot is used and becomes the slot in hand. With slots 0, 1 and 3 filled and
    // slot 0 in hand, the weapon goes to slot 2 and previousGun_ becomes 0.
    if (const int emptySlot = PlayerEquip.IndexOf(nullptr); emptySlot >= 0) {
        previousGun_ = std::exchange(currentWeaponIndex, emptySlot);
    } else {
        // No slot is empty in this branch, so from is not null. The ammunition is recorded now,
        // before the slot is overwritten.
        replaced = Thrown(*from, ThrowPosition(), false);
    }
    Equip(gun, currentWeaponIndex);
    gun->SetReserveMagazines(e.Clips);
    gun->Setup(true);
    switching_.Stop();
    switching_ = StartRoutine(PickUpRoutine(from, replaced));
}

Routine kx_GunManager::PickUpRoutine(Ref<kx_Gun> from, std::optional<ThrownGun> replaced) {
    CanSwich = false;
    PlayHeadState("TakeGun");
    if (from) from->DisableWeapon();
    co_await engine::Seconds(PickUpTime);
    HideAllGuns();
    DrawCurrentSlot();
    if (!replaced) co_return;
    // The player may have moved during the wait, so the drop position is taken again.
    replaced->position = ThrowPosition();
    onThrowGun(*replaced);
}

void kx_GunManager::GetGun(int GunID, int EquipSlot) {
    const Ref<kx_Gun> gun = GetGunOnListById(GunID);
    if (!gun) return;
    switching_.Stop();
    HideAllGuns();
    // The old weapon must be read before Equip overwrites the slot. Unlike a pick-up, this drop
    // asks for automatic destruction.
    if (const Ref<kx_Gun> old = PlayerEquip[EquipSlot]) onThrowGun(Thrown(*old, ThrowPosition(), true));
    Equip(gun, EquipSlot);
    gun->Setup(true);
    currentWeaponIndex = EquipSlot;
    DrawCurrentSlot();
}

void kx_GunManager::ThrwoCurrent(bool AutoDestroy) {
    ThrwoCurrent(AutoDestroy, ThrowPosition());
}

// Raises the event and nothing more: the weapon stays in its slot and in the player's hands.
void kx_GunManager::ThrwoCurrent(bool AutoDestroy, const Vector3& position) {
    if (const Ref<kx_Gun> gun = GetCurrentWeapon()) onThrowGun(Thrown(*gun, position, AutoDestroy));
}

Vector3 kx_GunManager::ThrowPosition() const {
    return TrowPoint ? TrowPoint->Position() : Self().Position();
}

kx_GunManager::ThrownGun kx_GunManager::Thrown(const kx_Gun& gun, const Vector3& position, bool autoDestroy) {
    return {gun.GunID, position, gun.ReserveMagazines(), gun.bulletsLeft, autoDestroy};
}

void kx_GunManager::RefillAmmo(int GunID) {
    if (const Ref<kx_Gun> gun = Equipped(GunID)) gun->FillAmmoToMax();
}

void kx_GunManager::OnFillAmmoEvent() {
    for (const Ref<kx_Gun>& gun : PlayerEquip) {
        if (gun) gun->FillAmmoToMax();
    }
}

bool kx_GunManager::IsWeaponExist(int ID) const {
    return static_cast<bool>(Equipped(ID));
}

bool kx_GunManager::IsFullAmmo(int GunID) const {
    const Ref<kx_Gun> gun = Equipped(GunID);
    return gun && gun->IsFullAmmo();
}
