#pragma once

#include <map>

#include "game/ground/widgets_fwd.h"

namespace engine {
class Dropdown;
}
#include "game/ground/settings/game_data.h"
#include "game/ground/update/realtime_helper.h"
#include "game/lobby/rooms/room_join.h"
#include "game/lobby/waiting_room/menu_link.h"

class kx_LobbyChat;

/// The plain menu's controller: the connection, the nickname, and the ways into a room (the list, a new room, an
/// auto-match and a friend's room). Its choices for a new room are indices into its option lists; the waiting room's
/// settings panel of either menu steps them too. In the game's own menu it only keeps those choices.
class kx_Lobby : public kx_RealtimeHelper, public online::Callbacks, public RoomChoices, public RoomMenu {
public:
    kx_Lobby() : RoomChoices(PlainMenuRooms) {}
    static void Describe(engine::Type<kx_Lobby>& type);
    static Ref<kx_Lobby> Instance() { return engine::Singleton<kx_Lobby>(engine::Inactive::Include); }

    void ConnectRealtime();
    /// To the region of that place in the region list; a connected client leaves its region first.
    void ChangeServerCloud(int id);
    void GetPlayerName();
    void GeneratePlayerName();
    void SetPlayerName(const std::string& name);
    /// The staff password of the name kept in CachePlayerName; the answer comes when the account server has checked.
    void EnterPassword(const std::string& password, std::function<void(bool)> answer);
    void GoToMainMenu();
    void ResetValues();
    void SignOut();

    void CreateRoom();
    void AutoMatch();
    void CheckRoomPassword(const online::RoomInfo& room) { checkingRoom = room; }
    /// False for a wrong password or a full room.
    bool SetRoomPassworld(const std::string& pass);
    /// Covers the menu for a while; with `autoHide` it goes again after `showTime` seconds.
    void ShowLoadingScreen(bool autoHide, float showTime);
    /// A scene of this device beside the matches, such as the loadout; the player leaves the service first.
    void LoadLocalLevel(const std::string& level);

    /// In the game's own menu: only the choices, no connection and no callbacks.
    bool Passive = false;
    std::string RoomNamePrefix = "Corwel {0}";
    std::string PlayerNamePrefix = "Guest {0}";
    Ref<kx_LobbyChat> Chat;
    int PendingRegion = -1;
    bool FirstConnectionMade = false;
    bool serverchangeRequested = false;

    std::string playerName, hostName, CachePlayerName, justCreatedRoomName;
    std::optional<online::RoomInfo> checkingRoom;
    std::map<std::string, online::RoomInfo> cachedRoomList;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;
    Routine Opening();
    Routine LoadingScreenFor(bool autoHide, float showTime);
    void OnNoRoomsToJoin();
    void ConnectToRegion(int id);
    void ConnectLobbyChat() const;
    void DisconnectLobbyChat() const;
    /// The chat and the realtime service, for a scene that needs neither.
    void LeaveService() const;

    // The way into a room.
    const RoomRules& Rooms() const override { return Rules(); }
    const std::map<std::string, wire::RoomInfo>& ListedRooms() const override { return cachedRoomList; }
    const engine::Entity& JoinOwner() const override { return *this; }
    void ShowPopUp(const std::string& name) override;
    void AskPassword(const wire::RoomInfo& room) override;
    void ShowBusy(const std::string& text) override;
    void StopBusy() override;
    void RescanLevels() override;
    void BeforeJoin() override;

    void OnConnected() override;
    void OnConnectedToMaster() override;
    void OnDisconnected(online::DisconnectCause cause) override;
    void OnJoinedLobby() override;
    void OnRoomListUpdate(const std::vector<online::RoomInfo>& rooms) override;
    void OnJoinedRoom() override;
    void OnCreateRoomFailed(online::RoomError code, const std::string& message) override;
    void OnJoinRandomFailed(online::RoomError code, const std::string& message) override;

    engine::RoutineHandle loading_;
};

/// The plain menu's screens: named windows with one on show, pop-ups, the room list, the create-room options stepped
/// with arrows, and the black layer that covers the screen while the player changes rooms.
class kx_LobbyUI : public engine::Component, public WaitingRoomMenu {
public:
    struct Window {
        static void Describe(engine::Type<Window>& type);

        std::string Name;
        Ref<Object> UIRoot;
    };

    /// The notice of a level that the account reached in its last match.
    struct LevelUI {
        static void Describe(engine::Type<LevelUI>& type);

        Ref<Object> Root;
        Ref<engine::Image> Icon;
        Ref<engine::Text> LevelNameText;
    };

    static void Describe(engine::Type<kx_LobbyUI>& type);
    static Ref<kx_LobbyUI> Instance() { return engine::Singleton<kx_LobbyUI>(engine::Inactive::Include); }

    void ChangeWindow(const std::string& window);
    void ShowPopUpWindow(const std::string& popUp);
    void HidePopUpWindow(const std::string& popUp);
    void OfflineHome() { ChangeWindow("host"); }
    /// The room list, or the new-room panel when there is no service to list rooms.
    void Home();

    void InitialSetup();
    /// Every option text from the controller's choices.
    void FullSetUp();
    void InstanceRoomList();
    void ClearRoomList();
    void ShowDisconnection(const std::string& cause);
    /// The dialog's button: a player who has lost the connection is connected again.
    void CloseDisconnection();

    void EnterName();
    void EnterPassword();
    void CheckRoomPassword(const online::RoomInfo& room);
    void OnEnterPassworld();
    void CreateRoom();
    void AutoMatch();
    void ChangeMap(bool plus);
    void ChangeMaxPlayer(bool plus);
    void ChangeRoundTime(bool plus);
    void ChangeMaxKills(bool plus);
    void ChangeMaxPing(bool fowr);
    void ChangeGameMode(bool plus);
    void ChangeFriendlyFire(bool on);
    void ChangeGamePerRound(bool on);
    void ChangeAutofire(bool on);
    void ChangeServerCloud(int id) { Lobby().ChangeServerCloud(id); }
    /// The chosen class's button is the one that cannot be pressed.
    void OnChangeClass(int classID);
    void LoadLocalLevel(const std::string& level) { Lobby().LoadLocalLevel(level); }
    void QuitGame(bool b);

    /// The options: read and applied when the menu opens, written by Save.
    void LoadSettings();
    void Save();
    /// Kept for Save, and applied when the menu next opens.
    void ChangeVolume(float v) { m_volume = v; }
    void OnBackgroundVolume(float v);
    void ChangeSensitivity(float value) { m_sensitive = value; }
    void OnChangeQuality(int id);
    /// 0 off, 1 on, 2 forced on.
    void OnChangeAniso(int id);

    void HideAll() override;
    void ShowLoadingScreen(const std::string& text) override;
    void SetLoadingScreenText(const std::string& text) override;
    void ShowJoinFailure(const std::string& message) override;
    engine::RoutineHandle DoBlackFade(bool fadeIn, float seconds) override;

    List<Window> windows, popUpWindows;
    std::string currentWindow;
    /// Shown with every window; the waiting room hides it with them.
    Ref<Object> TopBar;
    Ref<Object> LoadingScreen, DisconnectCauseUI, RoomListPanel, RoomInfoPrefab;
    Ref<engine::Text> LoadingScreenText, DisconnectCauseText, PlayerNameText, NoRoomText, PasswordLogText,
        MaxPlayerText, RoundTimeText, GameModeText, MaxKillsText, MaxPingText, MapNameText;
    Ref<engine::Image> MapPreviewImage;
    Ref<engine::InputField> PlayerNameField, RoomNameField, PassWordField, RoomPasswordField, StaffPasswordField;
    Ref<engine::Toggle> WithBotsToggle, AutofireToggle, FriendlyFireToggle, RoundsToggle;
    Ref<engine::Dropdown> ServersDropdown, QualityDropdown, AnisoDropdown;
    List<Ref<engine::Button>> ClassButtons;
    /// Buttons to the scenes beside the matches.
    List<Ref<Object>> AddonButtons;
    /// The account's level beside its name.
    Ref<engine::Image> LevelIcon;
    Ref<engine::Text> LevelText;
    LevelUI m_LevelUI;
    Ref<engine::CanvasGroup> BlackScreen;
    engine::Curve FadeCurve = engine::Curve::Linear(0, 0, 1, 1);
    List<Ref<Object>> CacheRoomList;
    float m_volume = 1.0f, BackgroundVolume = 0.3f, m_sensitive = 5.0f;
    int m_currentQuality = 3, m_stropic = 0;
    Ref<engine::Slider> VolumeSlider, MusicSlider, SensitivitySlider;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine BlackFade(bool fadeIn, float seconds);
    void ShowMap();
    /// The stored region, which the first connection takes.
    void ShowRegion();
    void ShowModeOptions();
    void ShowClass(int classID);
    void ShowLevel();
    void ShowNewLevel();
    static kx_Lobby& Lobby() { return *kx_Lobby::Instance(); }

    engine::RoutineHandle fade_;
};

/// One step through a list of `count` options: "next" wraps from the last to the first, and "previous" from the first
/// to the last.
int StepOption(int index, int count, bool next);
