#pragma once

#include "engine/ui/widgets.h"
#include "game/ground/enums.h"
#include "game/ground/settings/gun_info.h"

class kx_ClassManager;

namespace KRTA::ClassCustomization {

/// One weapon that a class may carry.
struct WeaponItemData {
    static void Describe(engine::Type<WeaponItemData>& type);

    /// The weapon's definition in the settings' weapon table.
    const kx_GunInfo& Info() const;

    std::string Name;
    int GunID = 0;
    bool isEnabled = true;
};

struct ClassWeapons {
    static void Describe(engine::Type<ClassWeapons>& type);

    List<WeaponItemData> AllWeapons;
};

/// The kinds of weapon that a slot takes.
struct ClassAllowedWeaponsType {
    static void Describe(engine::Type<ClassAllowedWeaponsType>& type);

    bool Allows(GunType type) const;

    bool AllowMachineGuns = true, AllowPistols = true, AllowShotguns = true, AllowSnipers = true, AllowKnifes = true,
         AllowGrenades = true;
};

/// What one slot shows: the weapon's icon, name and bars.
struct HudClassContent {
    static void Describe(engine::Type<HudClassContent>& type);

    void Show(const kx_GunInfo& gun) const;
    void Clear() const;

    Ref<engine::Image> Icon;
    Ref<engine::Text> WeaponNameText;
    Ref<engine::Image> DamageSlider, AccuracySlider, RateSlider;
};

struct kx_ClassCustomizationUI {
    static void Describe(engine::Type<kx_ClassCustomizationUI>& type);

    HudClassContent PrimaryHUD, SecundaryHUD, KnifeHUD, GrenadeHUD;
    /// By the class's value: Assault, Recon, Support, Engineer.
    List<Ref<engine::RectTransform>> ClassButtons;
    Ref<engine::Text> ClassText;
    Ref<Object> GunSelectPrefabs, PanelWeaponList, SaveButton, loadingUI;
    /// Says how to fill the list while it is empty.
    Ref<Object> ListHint;
    /// By the supply kit's id: the one on is the class store's.
    List<Ref<engine::Toggle>> KitButtons;
};

/// The screen where the player picks a class, changes its four weapons and its supply kit, and saves them. It edits
/// the live loadouts of the class store, so the next match carries what was saved.
class kx_ClassCustomize : public engine::Component {
public:
    static constexpr int SlotCount = 4;
    /// The row of a weapon in a list fades in this much later than the one before it.
    static constexpr float RowDelay = 0.04f;

    static void Describe(engine::Type<kx_ClassCustomize>& type);
    static Ref<kx_ClassCustomize> Instance();

    void ChangeClass(PlayerClass newclass);
    void ShowList(int slot);
    void ChangeSlotClass(int id, int slot, int listid);
    void ChangeKit(int kit);
    void SaveClass();
    void ReturnToScene();

    void TakeCurrentClass(PlayerClass mclass);
    void UpdateClassUI(int id, int slot);
    void ResetClassHUD();
    void CleanList();
    void SelectClassButton();
    /// The place of that gun in the class's list; 0 when it is not listed.
    int GetListId(PlayerClass clas, int id) const;
    bool isAllowedWeapon(const kx_GunInfo& weapon, int slot) const;
    const ClassWeapons& WeaponsOf(PlayerClass playerClass) const;

    PlayerClass m_Class = PlayerClass::Assault;
    std::string SceneToReturn, OfflineSceneToReturn;
    bool CloseListOnChangeWeapon = true;
    ClassWeapons assaultWeapons, engineerWeapons, supportWeapons, reconWeapons;
    ClassAllowedWeaponsType PrimaryAllowedWeapons, SecondaryAllowedWeapons, KnifeAllowedWeapons, GrenadesAllowedWeapons;
    AssetRef<kx_ClassManager> ClassManager;
    int CurrentSlot = 0;
    kx_ClassCustomizationUI UI;
    Vector2 defaulClassSize{};

private:
    void OnCreate() override;
    void OnStart() override;
    const HudClassContent& HudOf(int slot) const;
    const ClassAllowedWeaponsType& FilterOf(int slot) const;
    Routine HideLoading(float delay);

    List<Ref<Object>> rows;
    bool hasClassSize = false;
};

/// A row of the weapon list.
class kx_ClassInfoUI : public engine::Component {
public:
    static void Describe(engine::Type<kx_ClassInfoUI>& type);

    void GetInfo(const WeaponItemData& info, int slot, int lID);
    void ChangeSlot();

    Ref<engine::Image> Icon;
    Ref<engine::Text> NameText, LockedText;
    Ref<engine::Button> button;
    Ref<Object> LevelLock;
    Ref<engine::CanvasGroup> Alpha;
    int ID = 0, ClassId = 0, ListID = 0;

private:
    Routine FadeIn();
};

/// A class button of the screen.
class kx_ClassButtonHandler : public engine::Component {
public:
    static void Describe(engine::Type<kx_ClassButtonHandler>& type);

    void SendNewClass();

    Ref<kx_ClassCustomize> m_ScriptTarget;
    PlayerClass m_PlayerClass = PlayerClass::Assault;
};

}  // namespace KRTA::ClassCustomization
