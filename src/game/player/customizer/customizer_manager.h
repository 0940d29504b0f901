#pragma once

#include "game/player/customizer/customizer.h"
#include "game/player/customizer/customizer_rows.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

/// The customizer scene's screen: which weapon is shown, its part lists, and saving the choice on the device.
class kx_CustomizerManager : public engine::Component {
public:
    static constexpr float LoadingSeconds = 2.0f;
    /// The saving mark fades in and out over these, in real time, and turns by `LoadingTurn` degrees a frame.
    static constexpr float LoadingFadeIn = 0.5f, LoadingFadeOut = 0.2f, LoadingTurn = -20.0f;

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
    /// Plays the change animation and shows that weapon halfway through it.
    void showCustomizerWeapon(int weaponID);
    void ClearUIList();
    /// Hides every weapon of the stand but the first, which becomes the current one.
    void Enabled_Firts();
    bool ActualSelect(const kx_Customizer& c) const;
    /// The list of a slot's parts, or of the camouflages for slot 4.
    void OpenSlot(int slot);
    void Play(const AssetRef<engine::AudioClip>& clip) const;
    bool IsLoadingShown() const { return loadingAlpha > 0; }

    std::string ReturnScene;
    List<Ref<kx_Customizer>> AllCustom;
    int defaultFirstWeapon = 0;
    float DetachDuration = 0.2f, AutoRotSpeed = -60, RotateSpeed = 0;
    /// The root of the weapon models.
    Ref<Object> m_Manager;
    Ref<engine::Text> SeparateText, AutoRotateText, PanelTitle;
    /// The saving mark, and the part of it that turns.
    Ref<engine::CanvasGroup> LoadingRect;
    Ref<Object> LoadingSpinner;
    Ref<engine::Animator> WarningAnim, RootAnim;
    Ref<Object> RowTemplate, WeaponRowTemplate, ListPanel, WeaponListPanel;
    /// What holds the open list; hidden while no list is open.
    Ref<Object> ListWindow;
    AssetRef<engine::AudioClip> AttachSound, OnChangeAttachmentSound, OnChangeCamoSound;

    Ref<kx_Customizer> current;
    bool isSave = false;
    bool isLoading = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void BuildWeaponList();
    void ShowNow(int weaponID);
    Routine ShowAfterChange(int weaponID);
    void ShowLoading();
    void SetSeparateText();
    void SetAutoRotateText();

    List<Ref<Object>> rows, weaponRows;
    std::optional<kx_AttachType> openSlot;
    float loadingAlpha = 0, loadingUntil = 0;
    /// The camera's vertical view on a screen of `FramedAspect`.
    float framedFov = 0;
};
