#pragma once

#include "engine/ui/widgets.h"
#include "game/core/settings/gun_info.h"
#include "game/player/customizer/customizer_weapon.h"

namespace engine {
class AudioClip;
}

/// One weapon standing in the customizer scene: it turns, opens out into its parts and wears what is chosen.
class kx_Customizer : public engine::Component {
public:
    static void Describe(engine::Type<kx_Customizer>& type);

    void ChangeAttachment(kx_AttachType typ, int ID);
    void ChangeCamo(int ID);
    /// Opens or closes the exploded view; true when it is now open.
    bool Separate();
    /// Turns autorotation on or off, or on with `force`; true when it is now on.
    bool AutoRotate(bool force);
    void Randomize();
    void Save() const;
    /// The weapon table's entry of this weapon.
    const kx_GunInfo& GetWeaponInfo() const;
    int GunID() const;
    const CustomizerInfo* WeaponInfo() const;

    bool ShowHud = true;
    int WeaponID = 0;
    std::string WeaponName;
    /// The object that wears the parts and the camouflage.
    Ref<kx_CustomizerWeapon> Weapon;
    /// The four mount roots, in the order of the slots.
    List<Ref<Object>> Positions;
    /// How far each mount moves out in the exploded view.
    List<Vector3> SeparatedOffsets;
    AttachmentLine AttachmentsIDs{};
    float rootx = 0, rooty = 0;
    bool AutoRot = true;
    bool Customize = false;
    List<int> availableCamos;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    List<Vector3> defaultPositions;
    /// 0 closed to 1 open.
    float opened = 0;
    bool loaded = false;
};

/// A row of the open part or camouflage list.
class kx_AttachmentInfoButton : public engine::Component {
public:
    static void Describe(engine::Type<kx_AttachmentInfoButton>& type);

    void Set(kx_AttachType slot, int id, const std::string& name, AssetRef<engine::Texture> preview, bool current);
    void Choose();

    Ref<engine::Text> NameText;
    Ref<engine::Image> Preview;
    Ref<engine::Button> button;
    kx_AttachType Slot = kx_AttachType::Suppressers;
    int ID = 0;
};

/// A weapon of the customizer's weapon list.
class kx_CustomizerInfoButton : public engine::Component {
public:
    static void Describe(engine::Type<kx_CustomizerInfoButton>& type);

    void Set(const kx_Customizer& weapon, bool locked, int levelUnlock);
    void Choose();

    Ref<engine::Text> NameText, LockedText;
    Ref<engine::Image> Icon;
    Ref<engine::Button> button;
    Ref<Object> LockedUI;
    int WeaponID = 0;
};

/// The customizer scene's screen: which weapon is shown, its part lists, and saving the choice on the device.
class kx_CustomizerManager : public engine::Component {
public:
    static constexpr float LoadingSeconds = 2.0f;

    static void Describe(engine::Type<kx_CustomizerManager>& type);
    static Ref<kx_CustomizerManager> Instance();

    void ChangeAttachWindow(kx_AttachType slot);
    void ShowCamos();
    void OnSelectAttachment(kx_AttachType slot, int ID);
    void OnSelectCamo(int ID);
    void Separate();
    void AutoRotate();
    void Randomize();
    void Save();
    void Exit();
    void ForceExit();
    void HideWarning();
    void showCustomizerWeapon(int weaponID);
    void ClearUIList();
    bool ActualSelect(const kx_Customizer& c) const;
    /// The slot's list, bound to the slot tabs by its number.
    void OpenSlot(int slot);

    std::string ReturnScene;
    List<Ref<kx_Customizer>> AllCustom;
    int defaultFirstWeapon = 0;
    float DetachDuration = 0.2f, AutoRotSpeed = -60, RotateSpeed = 0;
    Ref<engine::Text> SeparateText, AutoRotateText, PanelTitle;
    Ref<Object> LoadingRect, WarningWindow, RowTemplate, WeaponRowTemplate, ListPanel, WeaponListPanel;
    AssetRef<engine::AudioClip> AttachSound, OnChangeAttachmentSound, OnChangeCamoSound;

    Ref<kx_Customizer> current;
    bool isSave = false;

private:
    void OnStart() override;
    void BuildWeaponList();
    void Play(const AssetRef<engine::AudioClip>& clip) const;
    Routine ShowLoading();

    List<Ref<Object>> rows, weaponRows;
    std::optional<kx_AttachType> openSlot;
};
