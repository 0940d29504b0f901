/*
 * Drives the screen on which a player picks a class, fills its four weapon slots and saves the
 * result. OnCreate fetches and initialises the class store, and OnStart paints the slots from the
 * store's current class. After that, ChangeClass switches the store to another class and repaints,
 * while ShowList builds rows whose choice comes back through ChangeSlotClass. CurrentSlot ties
 * those two together: the first sets it, the second writes to the slot it names. Weapon and kit
 * edits go straight into the store, and SaveClass asks it to save them.
 */
#include "game/lobby/loadout/class_customize.h"

#include "engine/platform/preferences.h"
#include "game/accounts/services/level_manager.h"
#include "game/ground/localization/localization.h"
#include "game/ground/localization/shown_names.h"
#include "game/ground/network/extensions.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"
#include "game/player/input/input.h"
#include "game/player/loadouts/class_manager.h"
#include "online/realtime/network.h"

namespace KRTA::ClassCustomization {
namespace {

// Seconds that the loading overlay stays up after the store has answered, counted from that answer
// and not from the click.
constexpr float LoadingLinger = 1.0f;
// Extra height of the current class's button, in the units of the button's own size.
constexpr float ClassButtonLift = 10.0f;

// Returns a reference, so the same lookup serves for reading a gun id and for replacing it. The
// order has to match HudOf and FilterOf: slot 2, the knife, is kept in Perks, and slot 3, the
// grenade, in Letal. Callers pass 0 to 3, since nothing is clamped here.
int& SlotOf(kx_PlayerClassLoadout& loadout, int slot) {
    switch (slot) {
        case 0:
            return loadout.Primary;
        case 1:
            return loadout.Secondary;
        case 2:
            return loadout.Perks;
        default:
            return loadout.Letal;
    }
}

}  // namespace

REGISTER_COMPONENT(kx_ClassCustomize);

void WeaponItemData::Describe(engine::Type<WeaponItemData>& type) {
    type.Field("Name", &WeaponItemData::Name)
        .Field("GunID", &WeaponItemData::GunID)
        .Field("isEnabled", &WeaponItemData::isEnabled);
}

// Looks the gun up by GunID on each call. The slots and rows take their text from the table's
// entry, so this struct's own Name does not affect what they show.
const kx_GunInfo& WeaponItemData::Info() const {
    return kx_GameData::Instance()->GetWeapon(GunID);
}

void ClassWeapons::Describe(engine::Type<ClassWeapons>& type) {
    type.Field("AllWeapons", &ClassWeapons::AllWeapons);
}

void ClassAllowedWeaponsType::Describe(engine::Type<ClassAllowedWeaponsType>& type) {
    type.Field("AllowMachineGuns", &ClassAllowedWeaponsType::AllowMachineGuns)
        .Field("AllowPistols", &ClassAllowedWeaponsType::AllowPistols)
        .Field("AllowShotguns", &ClassAllowedWeaponsType::AllowShotguns)
        .Field("AllowSnipers", &ClassAllowedWeaponsType::AllowSnipers)
        .Field("AllowKnifes", &ClassAllowedWeaponsType::AllowKnifes)
        .Field("AllowGrenades", &ClassAllowedWeaponsType::AllowGrenades);
}

// Burst guns follow the machine gun flag and launchers the grenade flag. A type without a case is
// refused, so a new GunType stays out of the weapon lists until it is added here.
bool ClassAllowedWeaponsType::Allows(GunType type) const {
    switch (type) {
        case GunType::Machinegun:
        case GunType::Burst:
            return AllowMachineGuns;
        case GunType::Pistol:
            return AllowPistols;
        case GunType::Shotgun:
            return AllowShotguns;
        case GunType::Sniper:
            return AllowSnipers;
        case GunType::Knife:
            return AllowKnifes;
        case GunType::Grenade:
        case GunType::Launcher:
            return AllowGrenades;
        default:
            return false;
    }
}

void HudClassContent::Describe(engine::Type<HudClassContent>& type) {
    type.Field("Icon", &HudClassContent::Icon)
        .Field("WeaponNameText", &HudClassContent::WeaponNameText)
        .Field("DamageSlider", &HudClassContent::DamageSlider)
        .Field("AccuracySlider", &HudClassContent::AccuracySlider)
        .Field("RateSlider", &HudClassContent::RateSlider);
}

void HudClassContent::Show(const kx_GunInfo& gun) const {
    // The bars are as full as the table's largest values make them: 100 damage, accuracy 5, ten shots a second.
    if (Icon) Icon->SetSprite(gun.GunIcon);
    if (WeaponNameText) WeaponNameText->text = engine::ToUpper(gun.Name);
    // Damage 35 fills 0.35 of the bar; 140 would give 1.4 and is held at 1.
    if (DamageSlider) DamageSlider->fill = std::clamp(gun.Damage / 100.0f, 0.0f, 1.0f);
    if (AccuracySlider) AccuracySlider->fill = std::clamp(gun.Accuracy / 5.0f, 0.0f, 1.0f);
    // FireRate is the time between shots, so a smaller value means a fuller bar: 0.2 gives 0.5,
    // and 0.1 or less gives 1. Zero or a negative value never reaches the division and shows an
    // empty bar.
    if (RateSlider) RateSlider->fill = gun.FireRate > 0 ? std::clamp(0.1f / gun.FireRate, 0.0f, 1.0f) : 0.0f;
}

// ChangeClass runs this on all slots before it fills them. The cleared look therefore remains
// where the new class has no loadout or an empty weapon list, instead of the previous class's gun.
void HudClassContent::Clear() const {
    if (Icon) Icon->SetSprite(nullptr);
    if (WeaponNameText) WeaponNameText->text = LocalizedText("noweapon");
    for (const auto& bar : {DamageSlider, AccuracySlider, RateSlider}) {
        if (bar) bar->fill = 0;
    }
}

void kx_ClassCustomizationUI::Describe(engine::Type<kx_ClassCustomizationUI>& type) {
    type.Field("PrimaryHUD", &kx_ClassCustomizationUI::PrimaryHUD)
        .Field("SecundaryHUD", &kx_ClassCustomizationUI::SecundaryHUD)
        .Field("KnifeHUD", &kx_ClassCustomizationUI::KnifeHUD)
        .Field("GrenadeHUD", &kx_ClassCustomizationUI::GrenadeHUD)
        .Field("ClassButtons", &kx_ClassCustomizationUI::ClassButtons)
        .Field("ClassText", &kx_ClassCustomizationUI::ClassText)
        .Field("GunSelectPrefabs", &kx_ClassCustomizationUI::GunSelectPrefabs, engine::Required)
        .Field("PanelWeaponList", &kx_ClassCustomizationUI::PanelWeaponList, engine::Required)
        .Field("SaveButton", &kx_ClassCustomizationUI::SaveButton)
        .Field("loadingUI", &kx_ClassCustomizationUI::loadingUI)
        .Field("ListHint", &kx_ClassCustomizationUI::ListHint)
        .Field("KitButtons", &kx_ClassCustomizationUI::KitButtons);
}

void kx_ClassCustomize::Describe(engine::Type<kx_ClassCustomize>& type) {
    type.Field("SceneToReturn", &kx_ClassCustomize::SceneToReturn)
        .Field("OfflineSceneToReturn", &kx_ClassCustomize::OfflineSceneToReturn)
        .Field("CloseListOnChangeWeapon", &kx_ClassCustomize::CloseListOnChangeWeapon)
        .Field("assaultWeapons", &kx_ClassCustomize::assaultWeapons)
        .Field("engineerWeapons", &kx_ClassCustomize::engineerWeapons)
        .Field("supportWeapons", &kx_ClassCustomize::supportWeapons)
        .Field("reconWeapons", &kx_ClassCustomize::reconWeapons)
        .Field("PrimaryAllowedWeapons", &kx_ClassCustomize::PrimaryAllowedWeapons)
        .Field("SecondaryAllowedWeapons", &kx_ClassCustomize::SecondaryAllowedWeapons)
        .Field("KnifeAllowedWeapons", &kx_ClassCustomize::KnifeAllowedWeapons)
        .Field("GrenadesAllowedWeapons", &kx_ClassCustomize::GrenadesAllowedWeapons)
        .Field("UI", &kx_ClassCustomize::UI)
        .Field("m_Class", &kx_ClassCustomize::m_Class, engine::Transient)
        .Field("CurrentSlot", &kx_ClassCustomize::CurrentSlot, engine::Transient)
        .Action("ChangeClass", &kx_ClassCustomize::ChangeClass)
        .Action("ShowList", &kx_ClassCustomize::ShowList)
        .Action("ChangeKit", &kx_ClassCustomize::ChangeKit)
        .Action("SaveClass", &kx_ClassCustomize::SaveClass)
        .Action("ReturnToScene", &kx_ClassCustomize::ReturnToScene);
}

// Inactive objects count too, so a row or class button finds the screen even while its object is
// switched off.
Ref<kx_ClassCustomize> kx_ClassCustomize::Instance() {
    return engine::Singleton<kx_ClassCustomize>(engine::Inactive::Include);
}

void kx_ClassCustomize::OnCreate() {
    // An online connection is closed before editing starts. Offline mode is left alone, even if it
    // reports itself as connected.
    if (online::Network::IsConnected() && !online::Network::OfflineMode()) online::Network::Disconnect();
    ClassManager = kx_ClassManager::Instance();
    ClassManager->Init();
    kx_Input::SetUpScene();
    // Nothing has been edited yet; ChangeSlotClass and ChangeKit bring the button back.
    if (UI.SaveButton) UI.SaveButton->SetActive(false);
    if (UI.loadingUI) UI.loadingUI->SetActive(false);
}

// Once m_Class equals the store's class, ChangeClass would return at once and paint nothing. The
// title, slots and buttons are therefore filled here directly.
void kx_ClassCustomize::OnStart() {
    m_Class = ClassManager->m_Class;
    if (UI.ClassText)
        UI.ClassText->text = engine::ToUpper(engine::Format(LocalizedText("classname"), ShownClassName(m_Class)));
    TakeCurrentClass(ClassManager->m_Class);
    SelectClassButton();
    // The kit that he has is shown chosen; choosing it again changes nothing.
    if (UI.KitButtons.HasIndex(ClassManager->ClassKit) && UI.KitButtons[ClassManager->ClassKit])
        UI.KitButtons[ClassManager->ClassKit]->SetOnWithoutNotify(true);
}

// A value outside the named cases gets the assault list, so there is always a list to refer to.
const ClassWeapons& kx_ClassCustomize::WeaponsOf(PlayerClass playerClass) const {
    switch (playerClass) {
        case PlayerClass::Recon:
            return reconWeapons;
        case PlayerClass::Support:
            return supportWeapons;
        case PlayerClass::Engineer:
            return engineerWeapons;
        default:
            return assaultWeapons;
    }
}

// The array holds pointers to members of UI, so the returned reference stays valid after the local
// array is gone. Out of range slots are clamped: -2 gives the primary HUD and 7 the grenade HUD.
const HudClassContent& kx_ClassCustomize::HudOf(int slot) const {
    const HudClassContent* huds[] = {&UI.PrimaryHUD, &UI.SecundaryHUD, &UI.KnifeHUD, &UI.GrenadeHUD};
    return *huds[std::clamp(slot, 0, SlotCount - 1)];
}

// Uses the same slot order as HudOf and SlotOf. A change to the slots has to be made in all three,
// and in SlotCount.
const ClassAllowedWeaponsType& kx_ClassCustomize::FilterOf(int slot) const {
    const ClassAllowedWeaponsType* filters[] = {&PrimaryAllowedWeapons, &SecondaryAllowedWeapons, &KnifeAllowedWeapons,
                                                &GrenadesAllowedWeapons};
    return *filters[std::clamp(slot, 0, SlotCount - 1)];
}

// Finds each gun by id and leaves a slot's HUD untouched when the class does not list that gun.
// ChangeClass goes through GetListId instead, which falls back to the first entry.
void kx_ClassCustomize::TakeCurrentClass(PlayerClass mclass) {
    const auto loadout = ClassManager->LoadoutOf(mclass);
    if (!loadout) return;
    const List<WeaponItemData>& weapons = WeaponsOf(mclass).AllWeapons;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int gun = SlotOf(*loadout, slot);
        const auto entry = std::ranges::find(weapons, gun, &WeaponItemData::GunID);
        if (entry != weapons.end()) HudOf(slot).Show(entry->Info());
    }
}

void kx_ClassCustomize::SelectClassButton() {
    // The first button supplies the size for the whole row, so without it none are resized.
    if (UI.ClassButtons.empty() || !UI.ClassButtons[0]) return;
    // The exchange returns the old flag, so the size is taken on the first pass only. Measured
    // again later, the first button might already be lifted, and the lift would add up from 10 to
    // 20 and beyond.
    if (!std::exchange(hasClassSize, true)) defaulClassSize = UI.ClassButtons[0]->size;
    const int current = static_cast<int>(ClassManager->m_Class);
    for (int id = 0; id < UI.ClassButtons.Count(); ++id) {
        if (!UI.ClassButtons[id]) continue;
        // Computed from the stored size each time, which also removes an earlier lift. With a
        // stored height of 60, the current class's button becomes 70 high and the others 60.
        UI.ClassButtons[id]->size = defaulClassSize + Vector2(0, id == current ? ClassButtonLift : 0.0f);
    }
}

void kx_ClassCustomize::ChangeClass(PlayerClass newclass) {
    // Both the screen and the store must already hold the class before the call is skipped; if
    // only one does, the other is still brought into line.
    if (newclass == m_Class && newclass == ClassManager->m_Class) return;
    m_Class = newclass;
    ClassManager->m_Class = newclass;
    kx_Extensions::SavePlayerClass(newclass);
    if (UI.ClassText)
        UI.ClassText->text = engine::ToUpper(engine::Format(LocalizedText("classname"), ShownClassName(newclass)));
    ResetClassHUD();
    // The rows carry list positions of the previous class. Chosen after the switch, they would be
    // looked up in the new class's list, so they have to go.
    CleanList();
    if (const auto loadout = ClassManager->LoadoutOf(newclass)) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            CurrentSlot = slot;
            UpdateClassUI(GetListId(newclass, SlotOf(*loadout, slot)), slot);
        }
    }
    // The loop leaves CurrentSlot at 3; this points it back at the primary slot until ShowList
    // picks another.
    CurrentSlot = 0;
    // The choice of class is stored at once and does not wait for the save button, unlike weapons
    // and kit.
    engine::Preferences::SetInt(kx_ClassManager::ClassIdKey, kx_ClassManager::IdOfClass(newclass));
    SelectClassButton();
}

void kx_ClassCustomize::ResetClassHUD() {
    for (int slot = 0; slot < SlotCount; ++slot) HudOf(slot).Clear();
}

// Turns a gun id into a list position. With ids 4, 9 and 12, gun 9 gives 1, while 4 and an
// unlisted 7 both give 0, so the result alone does not tell whether the gun is listed.
int kx_ClassCustomize::GetListId(PlayerClass clas, int id) const {
    const List<WeaponItemData>& weapons = WeaponsOf(clas).AllWeapons;
    const auto entry = std::ranges::find(weapons, id, &WeaponItemData::GunID);
    return entry == weapons.end() ? 0 : static_cast<int>(entry - weapons.begin());
}

// Here id is a position in the current class's list, not a gun id. A position outside the list,
// such as 0 in an empty one, leaves the HUD as it is.
void kx_ClassCustomize::UpdateClassUI(int id, int slot) {
    const List<WeaponItemData>& weapons = WeaponsOf(ClassManager->m_Class).AllWeapons;
    if (weapons.HasIndex(id)) HudOf(slot).Show(weapons[id].Info());
}

bool kx_ClassCustomize::isAllowedWeapon(const kx_GunInfo& weapon, int slot) const {
    return FilterOf(slot).Allows(weapon.Type);
}

// Destroys the rows and forgets them together, so the list never keeps references to destroyed
// objects. Calling it with no rows is harmless.
void kx_ClassCustomize::CleanList() {
    for (const Ref<Object>& row : rows) engine::Destroy(row);
    rows.clear();
    if (UI.ListHint) UI.ListHint->SetActive(true);
}

void kx_ClassCustomize::ShowList(int slot) {
    // Clamped before it is stored, because ChangeSlotClass later hands it to SlotOf, which does no
    // clamping.
    CurrentSlot = std::clamp(slot, 0, SlotCount - 1);
    CleanList();
    const List<WeaponItemData>& weapons = WeaponsOf(ClassManager->m_Class).AllWeapons;
    for (int index = 0; index < weapons.Count(); ++index) {
        const WeaponItemData& weapon = weapons[index];
        // Skipped weapons still use up an index. If entries 0 and 1 are filtered out, the first
        // visible row carries 2, which is the position UpdateClassUI needs.
        if (!weapon.isEnabled || !isAllowedWeapon(weapon.Info(), CurrentSlot)) continue;
        const auto row = engine::InstantiateUnder(UI.GunSelectPrefabs, UI.PanelWeaponList);
        if (const auto info = row->GetComponent<kx_ClassInfoUI>()) info->GetInfo(weapon, CurrentSlot, index);
        rows.Add(row);
    }
    // CleanList has switched the hint on, so it goes off again as soon as there is a row.
    if (UI.ListHint) UI.ListHint->SetActive(rows.empty());
}

// The row's slot argument is ignored. CurrentSlot decides, and it still names the slot for which
// the rows were built, since ChangeClass removes them before moving it.
void kx_ClassCustomize::ChangeSlotClass(int id, int, int listid) {
    const auto loadout = ClassManager->LoadoutOf(ClassManager->m_Class);
    if (!loadout) return;
    // Writes through the reference into the store's loadout, so the change counts there before
    // anything is saved.
    SlotOf(*loadout, CurrentSlot) = id;
    UpdateClassUI(listid, CurrentSlot);
    if (CloseListOnChangeWeapon) CleanList();
    if (UI.SaveButton) UI.SaveButton->SetActive(true);
}

// The store holds one kit for all classes, so ChangeClass leaves it as it is.
void kx_ClassCustomize::ChangeKit(int kit) {
    ClassManager->ClassKit = kit;
    if (UI.SaveButton) UI.SaveButton->SetActive(true);
}

void kx_ClassCustomize::SaveClass() {
    // Shown before the store is called, so that even an immediate answer finds the overlay up and
    // can take it down.
    if (UI.loadingUI) UI.loadingUI->SetActive(true);
    // The answer may arrive after the screen is gone. The captured Ref is tested first, and the
    // routine starts only if the screen still exists.
    ClassManager->SaveClass([self = Ref<kx_ClassCustomize>(this)] {
        if (self) self->StartRoutine(self->HideLoading(LoadingLinger));
    });
    if (UI.SaveButton) UI.SaveButton->SetActive(false);
}

Routine kx_ClassCustomize::HideLoading(float delay) {
    co_await engine::Seconds(delay);
    if (UI.loadingUI) UI.loadingUI->SetActive(false);
}

// Leaves without saving; edits that were not saved are neither written nor undone here.
void kx_ClassCustomize::ReturnToScene() {
    engine::LoadScene(OfflineState::Game() ? OfflineSceneToReturn : SceneToReturn);
}

}  // namespace KRTA::ClassCustomization
