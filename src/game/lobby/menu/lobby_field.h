#pragma once

#include "game/ground/settings/game_data.h"
#include "game/ground/update/realtime_helper.h"
#include "game/lobby/rooms/room_join.h"

class ILobbyChat;
class kx_LobbyChatField;

/// The realtime service's region tokens, stored by member name.
NAMED_ENUM(ServerRegionCode, cae, us, usw, ussc, none, eu, tr, asia, jp, au, sa, kr, in, ru, rue, za);

/// The main menu's controller: takes the player from the scene load to the realtime service's lobby (nickname, region,
/// connection and its failures) and from there into a room, which it creates, finds or joins.
class kx_LobbyField : public kx_RealtimeHelper, public online::Callbacks, public RoomChoices, public RoomMenu {
public:
    static constexpr const char* RegionKey = "krta.lobby.region";
    static constexpr const char* UserNameKey = "krta.game.username";
    static constexpr const char* RememberMeKey = "krta.game.rememberme";

    kx_LobbyField() : RoomChoices(GameMenuRooms) {}
    static void Describe(engine::Type<kx_LobbyField>& type);
    static Ref<kx_LobbyField> Instance();

    /// The region dropdown lists every region but none, in value order.
    static ServerRegionCode RegionOfDropdown(int index);
    static int DropdownOfRegion(ServerRegionCode code);
    static std::string WithoutLineBreaks(std::string text);

    // The connection and the nickname.
    void ConnectRealtime();
    void ChangeServerCloud(int id);
    void SetPlayerName(const std::string& InputName);
    /// The answer comes later: the account server checks a staff password.
    void EnterPassword(const std::string& password, std::function<void(bool)> answer);
    void GetPlayerName();
    void GeneratePlayerName();
    void GoToMainMenu();
    void ResetValues();
    void Disconect();
    void DelayDisconnect();
    void SignOut();
    void LoadLocalLevel(const std::string& level);
    void ShowLevelList();
    void ServerList(const std::vector<online::RoomInfo>& rooms);
    void SetRememberMe(bool remember) { rememberMe = remember; }

    // Rooms.
    void CreateRoom();
    void AutoMatch();
    void CreateServerRoom();
    void CheckRoomPassword(const online::RoomInfo& room) { checkingRoom = room; }
    bool SetRoomPassworld(const std::string& pass);
    /// The map that the create-room panel names; null when it names none.
    const kx_GameData::SceneInfo* GetSelectedMap() const;

    std::string playerName;
    std::string hostName;
    std::string RoomNamePrefix = "Korvane {0}";
    std::string PlayerNamePrefix = "Guest {0}";
    ServerRegionCode DefaultServer = ServerRegionCode::us;
    bool ShowRealtimeStatistics = true;
    Ref<Object> RealtimeGamePrefab;
    /// CurrentScene is an index into the installed shared levels rather than the built-in maps.
    bool CustomScene = false;
    bool AutoTeamSelection = false;
    bool SnipersOnly = false;
    bool ServerMode = false;
    bool rememberMe = false;
    Ref<kx_LobbyChatField> Chat;
    std::string CachePlayerName;
    std::optional<online::RoomInfo> checkingRoom;
    int PendingRegion = -1;
    bool FirstConnectionMade = false;
    bool AppQuit = false;
    bool isSeekingMatch = false;
    bool alreadyLoadHome = false;
    std::string justCreatedRoomName;
    bool serverchangeRequested = false;
    /// Shown while an auto-match searches.
    Ref<Object> SeekingMatchUI;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnQuit() override;
    Routine StartUp();
    Routine SeekMatch();
    Routine MoveToGameScene();

    // The way into a room.
    const RoomRules& Rooms() const override { return Rules(); }
    const std::map<std::string, wire::RoomInfo>& ListedRooms() const override;
    const engine::Entity& JoinOwner() const override { return *this; }
    void ShowPopUp(const std::string& name) override;
    void AskPassword(const wire::RoomInfo& room) override;
    void ShowBusy(const std::string& text) override;
    void StopBusy() override;
    void RescanLevels() override;

    ILobbyChat* LobbyChat() const;
    void ConnectLobbyChat() const;
    void DisconnectLobbyChat() const;
    std::string GenerateGuestName() const;
    void ConnectToRegion(int id);
    void CreateAutoMatchRoom();

    /// The auto-match is joining a listed room; a refusal makes it create one.
    bool autoMatchJoin_ = false;

    void OnConnected() override;
    void OnConnectedToMaster() override;
    void OnDisconnected(online::DisconnectCause cause) override;
    void OnJoinedLobby() override;
    void OnRoomListUpdate(const std::vector<online::RoomInfo>& rooms) override;
    void OnJoinedRoom() override;
    void OnCreateRoomFailed(online::RoomError code, const std::string& message) override;
    void OnJoinRoomFailed(online::RoomError code, const std::string& message) override;
    void OnJoinRandomFailed(online::RoomError code, const std::string& message) override;
};
