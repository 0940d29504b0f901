/*
 * Turns input into weapon switches and quick actions, and shows the weapon that results. A normal
 * switch moves currentWeaponIndex at once and leaves hiding, waiting and drawing to the ChangeGun
 * routine. A quick stab or throw borrows another slot without that routine, and its callback
 * OnReturnWeapon goes back to the slot in previousGun_. These paths end in DrawCurrentSlot, which
 * opens the CanSwich lock they close at the start.
 */
#include "engine/input/input.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/settings/game_data.h"
#include "game/player/input/input.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"
#include "game/player/weapons/ui/weapon_loadout_ui.h"

namespace {
constexpr std::string_view SlotBindings[] = {"Weapon1", "Weapon2", "Weapon3", "Weapon4"};
}

void kx_GunManager::InputControl() {
    if (!CanSwich || kx_GameData::Instance()->isChating) return;
    // The layouts bind the wheel too, so a notch that moved through a binding is not read again below.
    bool stepped = false;
    if (kx_Input::UsesBindings()) {
        const bool next = kx_Input::isButtonDown("NextWeapon"), previous = kx_Input::isButtonDown("PreviousWeapon");
        if (next) SwitchNext();
        if (previous) SwitchPrevious();
        stepped = next || previous;
        // The direct slot keys are ignored on a game pad.
        for (int slot = 0; slot < std::ssize(SlotBindings) && !kx_Input::isGamePad(); ++slot) {
            if (kx_Input::isButtonDown(SlotBindings[slot])) ChangeCurrentWeaponTo(slot);
        }
        if (kx_Input::isButtonDown("FastKnife")) DoFastKnifeShot();
        if (kx_Input::isButtonDown("QuickNade")) DoSingleGrenadeThrow();
    }
    if (stepped) return;
    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (wheel > 0.0f) SwitchPrevious();
    if (wheel < 0.0f) SwitchNext();
}

// Looks for the nearest other slot whose weapon can be taken, going round the ends. If there is
// none, or switching is locked, the slot in hand is returned unchanged.
int kx_GunManager::SwitchBy(int step) {
    const int count = PlayerEquip.Count();
    for (int distance = 1; distance < count; ++distance) {
        // Adding count keeps the sum positive before the remainder, as distance stays below count.
        // From slot 0 with step -1 and four slots, the first try is (0 + 4 - 1) % 4 = 3.
        const int slot = (currentWeaponIndex + count + step * distance) % count;
        if (!PlayerEquip[slot] || !PlayerEquip[slot]->CanBeTaken()) continue;
        ChangeCurrentWeaponTo(slot);
        break;
    }
    return currentWeaponIndex;
}

void kx_GunManager::ChangeCurrentWeaponTo(int nextSlotID) {
    const Ref<kx_Gun> next = PlayerEquip[nextSlotID];
    if (!next || nextSlotID == currentWeaponIndex || !CanSwich || !next->CanBeTaken()) return;
    if (kx_GameData::Instance()->isChating) return;
    const Ref<kx_Gun> from = InHand();
    // The index moves before the old weapon is gone, so from has to be read first. The old slot is
    // remembered for OnReturnWeapon.
    previousGun_ = std::exchange(currentWeaponIndex, nextSlotID);
    switching_ = StartRoutine(ChangeGun(from, nextSlotID));
}

void kx_GunManager::ChangeTo(int AllWeaponsIndex) {
    switching_.Stop();
    // Equip overwrites this slot, so the outgoing weapon must be taken before it.
    const Ref<kx_Gun> from = InHand();
    Equip(AllGuns[AllWeaponsIndex], currentWeaponIndex);
    switching_ = StartRoutine(ChangeGun(from, currentWeaponIndex));
}

void kx_GunManager::ChangeToInstant(int AllWeaponsIndex) {
    switching_.Stop();
    Equip(AllGuns[AllWeaponsIndex], currentWeaponIndex);
    DrawCurrentSlot();
}

// Needs a weapon that is not null. It fills the slot and the loadout strip but draws nothing;
// callers do that afterwards.
void kx_GunManager::Equip(Ref<kx_Gun> gun, int slot) {
    gun->Initialized();
    PlayerEquip[slot] = gun;
    if (const auto strip = LoadoutStrip()) strip->ReplaceSlot(slot, *gun);
}

Routine kx_GunManager::ChangeGun(Ref<kx_Gun> from, int slot) {
    CanSwich = false;
    if (const auto strip = LoadoutStrip()) strip->ChangeWeapon(slot);
    const float hideSeconds = from ? from->DisableWeapon() : 0.0f;
    if (changeWeaponStyle != ChangeWeaponStyle::CounterStrike) {
        PlayHeadState("SwichtGun");
        // HideAndDraw waits for the fixed SwichTime, and HideCompletelyAndThenDraw for the time
        // that DisableWeapon returned. CounterStrike skips both the head animation and the wait.
        co_await engine::Seconds(changeWeaponStyle == ChangeWeaponStyle::HideAndDraw ? SwichTime : hideSeconds);
    }
    if (from) {
        from->ResetGrenadeFired();
        from->Self().SetActive(false);
    }
    DrawCurrentSlot();
}

// Hides the other weapons, then unlocks switching and ends any quick action. An empty slot leaves
// the hands empty and raises no event.
void kx_GunManager::DrawCurrentSlot() {
    const Ref<kx_Gun> gun = InHand();
    for (const Ref<kx_Gun>& other : AllGuns) {
        if (other != gun) other->Self().SetActive(false);
    }
    CurrentGun = gun;
    CanSwich = true;
    isFastFire_ = false;
    if (!gun) return;
    gun->Self().SetActive(true);
    kx_EventHandler::OnTakeWeapon(gun);
    kx_EventHandler::ChangeWeaponEvent(gun->GunID);
}

void kx_GunManager::HideAllGuns() {
    for (const Ref<kx_Gun>& gun : AllGuns) gun->Self().SetActive(false);
}

// Refuses the slot already in hand, a second quick action while one runs, and anything before the
// match starts or during a switch.
bool kx_GunManager::CanStartQuickAction(int slot) const {
    const Ref<kx_Gun>& gun = PlayerEquip[slot];
    return gun && gun->m_AllowQuickFire && slot != currentWeaponIndex && CanSwich && isGameStarted && !isFastFire_;
}

// Call it after CanStartQuickAction has agreed, since the slot is used without a null check.
// CanSwich stays false until a draw, normally the one in OnReturnWeapon.
Ref<kx_Gun> kx_GunManager::BeginQuickAction(int slot) {
    CanSwich = false;
    isFastFire_ = true;
    previousGun_ = std::exchange(currentWeaponIndex, slot);
    HeadAnimation(HeadRests);
    HideAllGuns();
    CurrentGun = InHand();
    CurrentGun->Self().SetActive(true);
    return CurrentGun;
}

void kx_GunManager::DoFastKnifeShot() {
    if (CanStartQuickAction(KnifeSlot)) BeginQuickAction(KnifeSlot)->FastKnifeFire([this] { OnReturnWeapon(); });
}

void kx_GunManager::DoSingleGrenadeThrow() {
    if (!CanStartQuickAction(GrenadeSlot) || !PlayerEquip[GrenadeSlot]->AllowQuickFire()) return;
    const Ref<kx_Gun> gun = BeginQuickAction(GrenadeSlot);
    gun->StartRoutine(gun->FastGrenadeFire([this] { OnReturnWeapon(); }));
}

void kx_GunManager::OnReturnWeapon() {
    // A quick stab from the grenade leaves its own slot as the one held before.
    if (previousGun_ == currentWeaponIndex) {
        // Falls back to the first slot with a weapon that can be taken. With no such slot the
        // search gives -1, and max turns that into slot 0.
        previousGun_ =
            std::max(PlayerEquip.FindIndex([](const Ref<kx_Gun>& gun) { return gun && gun->CanBeTaken(); }), 0);
    }
    currentWeaponIndex = previousGun_;
    DrawCurrentSlot();
}
