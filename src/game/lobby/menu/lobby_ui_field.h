#pragma once

#include <map>

#include "engine/ui/widgets.h"
#include "game/lobby/waiting_room/menu_link.h"
#include "game/prelude.h"
#include "wire/room_types.h"

class kx_RoomInfoField;

/// The main menu's screens: named windows with one on show, pop-ups, the modal box, the loading screen and the black
/// fade; the create-room selectors, the room list, the options and their storage, the player's level, coins and class,
/// the region dropdown, sign-out, and signing in again when the menu was started offline.
class kx_LobbyUIField : public engine::Component, public WaitingRoomMenu {
public:
    /// One window of the menu.
    struct WindowUI {
        static void Describe(engine::Type<WindowUI>& type);

        std::string Name;
        Ref<Object> UIRoot;
        /// Stays on show beside other windows.
        bool isPersistent = false;
        bool hidePersistents = false;
        bool playFadeInOut = false;
        bool showTopMenu = true;
        /// The top bar's tab that marks this window.
        Ref<engine::Toggle> Tab;
    };

    struct PopUpWindows {
        static void Describe(engine::Type<PopUpWindows>& type);

        std::string Name;
        Ref<Object> Window;
    };

    static void Describe(engine::Type<kx_LobbyUIField>& type);
    static Ref<kx_LobbyUIField> Instance();

    /// A box that the next start of the menu shows: the scene is loaded anew after a lost connection.
    static inline std::optional<std::pair<std::string, std::string>> PendingModal;

    // Windows.
    void ChangeWindow(const std::string& window);
    void Home() { ChangeWindow(MainWindowName); }
    void OfflineHome();
    void SetEnableWindow(const std::string& windowName, bool active);
    void HideAll() override;
    /// A pop-up is found by its name, or by the localized text of its name.
    void ShowPopUpWindow(const std::string& popUpName);
    void HidePopUpWindow(const std::string& popUpName);
    void ChangeOptionsWindow(int id);
    void ShowModal(const std::string& title, const std::string& text);
    void HideModal();
    void SetLoading(const std::string& message) override;
    void StopLoading() override;
    engine::RoutineHandle DoBlackFade(bool fadeIn, float duration) override;
    void ShowLoadingScreen(const std::string& text) override { SetLoading(text); }
    void SetLoadingScreenText(const std::string& text) override;
    void ShowJoinFailure(const std::string& message) override;
    void ChangeBackground(AssetRef<engine::Sprite> sprite);
    void ShowTopPanel(bool show) override;
    void ShowNameWindow(bool show);

    // Set-up.
    void InitialSetup();
    void LoadSettings();
    void FullSetUp();
    void ResetSettings();
    void UpdateCoinsText();
    void SetPlayerNameText(const std::string& name);
    void SetRoomNameText(const std::string& name);
    void SetRegionDropdown();
    void SetRegionWithoutNotify(int index);

    // The room list and the installed levels.
    void SetRoomList(const std::vector<wire::RoomInfo>& rooms);
    void ClearRoomList();
    void SetupModdedMaps();

    // The options.
    void Save();
    void OnChangeQuality(int id);
    void OnChangeAniso(int id);
    void ChangeVolume(float v);
    void OnBackgroundVolume(float v);
    void ChangeSensitivity(float value) { m_sensitive = value; }
    void ChangeAimSensitivity(float value) { AimSensitivity = value; }
    void ChangeWeaponFov(float s);
    void OnChangeFrameRate(bool on) { FrameRate = on; }
    void OnChangeIMV(bool on) { imv = on; }
    void OnChangeIMH(bool on) { imh = on; }
    void OnChangeMuteVoice(bool on) { MuteVoice = on; }
    void OnChangePushToTalk(bool on) { PushToTalk = on; }
    void ForceController(bool force);

    // The name window, the staff prompt and room passwords.
    void EnterName();
    void EnterPassword();
    void CheckRoomPassword(const wire::RoomInfo& room);
    void OnEnterPassworld();
    void ClosePassword();
    void ChangeServerCloud(int id);

    // The create-room panel.
    void CreateRoom();
    void AutoMatch();
    void ChangeMap(const std::string& value);
    void ChangeMaxPlayer(const std::string& value);
    void ChangeRoundTime(const std::string& value);
    void ChangeRoundEnd(const std::string& value);
    void ChangeGameMode(const std::string& value);
    void ChangeMaxPing(bool fowr);
    void ChangeAutoTeamSelection(bool on);
    void ChangeFriendlyFire(bool on);
    void ChangeAutofire(bool on);
    void ChangeSnipersOnly(bool on);
    void ChangeServerMode(bool on);
    void ChangeGamePerRound(bool on);
    void ChangeRoomName(const std::string& t);

    // The rest of the menu.
    void SetRememberMe(bool remember);
    void OnChangeClass(int classID);
    void LoadLocalLevel(const std::string& level);
    void GoOnline();
    void QuitGame(bool b);
    void Logout();
    void SignOut();

    std::string MainWindowName = "room list";
    List<WindowUI> windows;
    List<PopUpWindows> popUpWindows;
    std::string currentWindow;
    std::map<std::string, wire::RoomInfo> cachedRoomList;
    List<Ref<Object>> CacheRoomList;
    bool FinishedSetup = false;

    int m_currentQuality = 3;
    float m_volume = 1.0f;
    float BackgroundVolume = 0.3f;
    float m_sensitive = 15.0f;
    float AimSensitivity = 7.0f;
    bool FrameRate = false, imh = false, imv = false, MuteVoice = false, PushToTalk = false;
    int m_stropic = 0;
    int m_WeaponFov = 0;

    // The scene's widgets.
    Ref<Object> LoadingScreen, BlackScreen, ModalWindow, NameWindow, PanelManager, ServersDropdown,
        RealtimeStaticticsUI, DataBasePrefab, ServerBrowser, RoomListPanel, RoomInfoPrefab, RoomPasswordWindow;
    Ref<engine::Toggle> WithBotsToggle;
    Ref<engine::Text> LoadingText, ModalTitle, ModalText, PlayerNameText, PlayerCoinsText, LevelText, NoRoomText,
        MaxKillsText, PingText, PasswordMessageText;
    Ref<engine::CanvasGroup> FadeAlpha, BlackFade;
    engine::Curve FadeCurve = engine::Curve::Linear(0, 0, 1, 1);
    Ref<engine::Image> MapPicture, LevelIcon, Background;
    Ref<engine::Dropdown> RegionDropdown;
    Ref<engine::Choice> PlayersSelector, TimeSelector, ModeSelector, GoalSelector, MapSelector, QualitySelector,
        AnisoSelector;
    Ref<engine::InputField> NameInput, StaffPasswordInput, RoomNameInput, CreatePasswordInput, RoomPasswordInput;
    Ref<engine::Slider> VolumeSlider, MusicSlider, SensitivitySlider, AimSensitivitySlider, WeaponFovSlider;
    Ref<engine::Toggle> FrameRateToggle, IMVToggle, IMHToggle, MuteVoiceToggle, PushToTalkToggle, RememberMeToggle;
    List<Ref<engine::Button>> ClassButtons;
    List<Ref<Object>> OptionsWindows;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    Routine WindowChange(WindowUI* window);
    Routine BlackFadeRoutine(bool fadeIn, float duration);
    Routine Relogin(std::string user, std::string password);
    void SetupMapName();
    /// The button of the chosen class is the one that cannot be pressed.
    void ShowClass(int classID);
    void SetupGoals();
    void ShowOptionValues();
    void OnLanguageChange();

    engine::RoutineHandle windowChange_, blackFade_;
    /// The shared-level labels follow the built-in ones in the map selector.
    int builtInMaps_ = 0;
};
