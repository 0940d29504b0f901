/*
 * Takes the player from the opening screen to the service's lobby and on into a room. After the
 * game data is loaded, a name is settled, the client connects, and joining the lobby resets the
 * room list and opens the home window. Most steps end with a request to Network, and the matching
 * callback carries on from there. Region changes span several calls, joined by PendingRegion,
 * serverchangeRequested and FirstConnectionMade. Rooms are made from the panel, by a failed random
 * match or for a server account.
 */
#include "game/lobby/plain/lobby.h"

#include "engine/animation/animator.h"
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "game/accounts/session/data_base.h"
#include "game/accounts/session/data_base_utils.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/network/room_properties.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/utility/utility_helper.h"
#include "game/lobby/chat/lobby_chat.h"
#include "game/lobby/menu/lobby_field.h"
#include "game/lobby/rooms/installed_levels.h"
#include "game/lobby/rooms/room_password.h"
#include "game/lobby/rooms/room_recipes.h"
#include "online/accounts/keystile_data_base.h"
#include "online/sharing/sharing.h"

using engine::Preferences;
using online::Network;

namespace {

// Bounds for the random numbers in suggested names: the first two for rooms, the last for players.
constexpr int RoomNumberStart = 10, RoomNumberEnd = 999, AutoMatchNumberEnd = 9999;
constexpr const char* ConnectingTextKey = "connectinggameserver";
constexpr float NameDelaySeconds = 0.5f, OpeningFadeSeconds = 1.0f, OpeningLoadingSeconds = 2.0f;
constexpr float CreateFadeSeconds = 0.33f, LobbyLoadingSeconds = 2.0f;
constexpr float RegionChangeDelaySeconds = 0.2f;

/// Regions are offered unless the settings pin one.
bool UsesRegions() {
    return Network::Settings().fixedRegion.empty();
}

std::string ConnectingText() {
    return kx_Localization::Instance()->GetText(ConnectingTextKey);
}

}  // namespace

REGISTER_COMPONENT(kx_Lobby);

// Steps through a list of options and wraps at both ends: of 5 options, next after 4 is 0 and
// previous before 0 is 4. An empty list returns the index as it is. An index beyond the list wraps
// when going forward, 7 of 5 giving 3, but stays put when going back. The index must not be
// negative.
int StepOption(int index, int count, bool next) {
    if (count <= 0) return index;
    if (next) return (index + 1) % count;
    if (index >= count) return index;
    return index == 0 ? count - 1 : index - 1;
}

void kx_Lobby::Describe(engine::Type<kx_Lobby>& type) {
    type.Field("Passive", &kx_Lobby::Passive)
        .Field("RoomNamePrefix", &kx_Lobby::RoomNamePrefix)
        .Field("PlayerNamePrefix", &kx_Lobby::PlayerNamePrefix)
        .Field("maxPlayers", &kx_Lobby::maxPlayers)
        .Field("RoomTime", &kx_Lobby::RoomTime)
        .Field("MaxPing", &kx_Lobby::MaxPing)
        .Field("Chat", &kx_Lobby::Chat)
        .Field("players", &kx_Lobby::players, engine::Transient)
        .Field("r_Time", &kx_Lobby::r_Time, engine::Transient)
        .Field("CurrentGameGoal", &kx_Lobby::CurrentGameGoal, engine::Transient)
        .Field("CurrentGameMode", &kx_Lobby::CurrentGameMode, engine::Transient)
        .Field("CurrentScene", &kx_Lobby::CurrentScene, engine::Transient)
        .Field("CurrentMaxPing", &kx_Lobby::CurrentMaxPing, engine::Transient)
        .Field("FriendlyFire", &kx_Lobby::FriendlyFire)
        .Field("GamePerRounds", &kx_Lobby::GamePerRounds)
        .Field("Autofire", &kx_Lobby::Autofire)
        .Field("hostName", &kx_Lobby::hostName, engine::Transient);
}

void kx_Lobby::OnCreate() {
    // Comes before the Passive check, so a passive lobby has its modes too, though it does nothing
    // with the network.
    SetUpGameModes();
    if (Passive) return;
    // Where a login is required and no account data exists, the player is sent to the Login scene
    // before this lobby registers for callbacks.
    if (!kx_DataBase::Instance() && online::kx_KeystileDataBase::Instance()->ForceLoginScene) {
        kx_DataBaseUtils::LoadLevel("Login");
        return SetEnabled(false);
    }
    OfflineState::SwitchClient();
    Network::AddCallbackTarget(*this);
    // OnJoinedRoom halts the queue before it loads a map, so a lobby entered afterwards has to
    // start it again.
    Network::SetMessageQueueRunning(true);
    kx_RealtimeNetwork::Ensure();
    kx_UtilityHelper::BlockCursorForUser = false;
    kx_UtilityHelper::LockCursor(false);
}

void kx_Lobby::OnStart() {
    if (Passive) return;
    kx_LobbyUI::Instance()->InitialSetup();
    StartRoutine(Opening());
}

void kx_Lobby::OnDisable() {
    Network::RemoveCallbackTarget(*this);
}

void kx_Lobby::OnFrame() {
    if (Passive || !Network::IsConnected()) return;
    const auto ui = kx_LobbyUI::Instance();
    // The text field reads markup, so a name holding tags is escaped and appears as it was typed.
    if (ui->PlayerNameText) ui->PlayerNameText->text = engine::EscapeRichText(Network::NickName());
}

// The order matters: data first, then the interface built from it, then the name. The last loading
// screen is awaited directly, so GetPlayerName runs once that screen has gone.
Routine kx_Lobby::Opening() {
    const auto ui = kx_LobbyUI::Instance();
    ui->ShowLoadingScreen(kx_Localization::Instance()->GetText("loadlocalcon"));
    // Data already loaded in this run of the game is not loaded again when the player comes back.
    if (!kx_GameData::isDataCached) {
        co_await kx_GameData::AsyncLoadData();
        co_await engine::EndOfFrame();
    }
    // Repeated because the call in OnCreate may have run before the data was there.
    SetUpGameModes();
    ui->LoadSettings();
    ui->FullSetUp();
    co_await engine::Seconds(NameDelaySeconds);
    co_await ui->DoBlackFade(false, OpeningFadeSeconds).Finished();
    co_await LoadingScreenFor(true, OpeningLoadingSeconds);
    GetPlayerName();
}

void kx_Lobby::ShowLoadingScreen(bool autoHide, float showTime) {
    // Without this, the timer of an earlier screen could hide the new one too soon.
    loading_.Stop();
    loading_ = StartRoutine(LoadingScreenFor(autoHide, showTime));
}

Routine kx_Lobby::LoadingScreenFor(bool autoHide, float showTime) {
    const auto ui = kx_LobbyUI::Instance();
    ui->LoadingScreen->SetActive(true);
    if (const auto animator = ui->LoadingScreen->GetComponent<engine::Animator>()) {
        animator->SetBool("show", true);
        animator->Play("show", 0, 0.0f);
    }
    // The screen then stays up until something else hides it, such as StopBusy or OnDisconnected.
    if (!autoHide) co_return;
    co_await engine::Seconds(showTime);
    ui->LoadingScreen->SetActive(false);
}

void kx_Lobby::LoadLocalLevel(const std::string& level) {
    // The service and its chat are left before the level loads, since a local level is played
    // without them.
    LeaveService();
    kx_UtilityHelper::LoadLevel(level);
}

// Names and rooms.

void kx_Lobby::GetPlayerName() {
    // Settles the name in order of preference: the one the network already holds, then the
    // signed-in account's, then one that the player confirms in the name window.
    if (!Network::NickName().empty()) {
        playerName = Network::NickName();
        return GoToMainMenu();
    }
    const auto session = kx_DataBase::SignedIn();
    if (!session) return GeneratePlayerName();
    playerName = session->LocalUser.NickName;
    Network::SetNickName(playerName);
    GoToMainMenu();
}

void kx_Lobby::GeneratePlayerName() {
    const std::string generated = engine::Format(PlayerNamePrefix, engine::Random().Range(1, AutoMatchNumberEnd));
    // Both the setting and a saved name are needed; otherwise the generated name is offered.
    const bool remembered =
        kx_GameData::Instance()->RememberPlayerName && Preferences::HasKey(kx_LobbyField::UserNameKey);
    playerName = remembered ? Preferences::GetString(kx_LobbyField::UserNameKey, generated) : generated;
    const auto ui = kx_LobbyUI::Instance();
    // Set without notifying, so filling the field does not count as the player's typing.
    if (ui->PlayerNameField) ui->PlayerNameField->SetTextWithoutNotify(playerName);
    ui->ChangeWindow("player name");
}

// The name is saved on the device and handed to the network before connecting, because
// ConnectRealtime uses the nickname as the user id.
void kx_Lobby::SetPlayerName(const std::string& name) {
    playerName = kx_LobbyField::WithoutLineBreaks(name);
    Preferences::SetString(kx_LobbyField::UserNameKey, playerName);
    Network::SetNickName(playerName);
    if (OfflineState::Game()) return GoToMainMenu();
    ConnectRealtime();
}

void kx_Lobby::EnterPassword(const std::string& password, std::function<void(bool)> answer) {
    // Kept by value, since CachePlayerName may change before the answer arrives.
    const std::string name = CachePlayerName;
    kx_GameData::Instance()->CheckPasswordUse(name, password,
                                              [this, life = Life(), name, answer = std::move(answer)](bool confirmed) {
                                                  // The lobby may be gone by the time the check ends;
                                                  // then neither the name is set nor the caller
                                                  // answered.
                                                  if (!life.Alive()) return;
                                                  if (confirmed) SetPlayerName(name);
                                                  answer(confirmed);
                                              });
}

// Both ways of connecting name the game's version, or players of different versions would meet.
void kx_Lobby::ConnectRealtime() {
    if (Network::IsConnected()) return GoToMainMenu();
    kx_LobbyUI::Instance()->ShowLoadingScreen(ConnectingText());
    if (PendingRegion != -1 && UsesRegions()) {
        // ChangeServerCloud merely notes the region until a first connection is made, so the flag
        // is set beforehand to make it connect now.
        FirstConnectionMade = true;
        return ChangeServerCloud(PendingRegion);
    }
    Network::SetUserId(Network::NickName());
    Network::SetGameVersion(kx_GameData::Instance()->GameVersion);
    Network::Connect();
}

// Works by state. Before a first connection the choice is just remembered for ConnectRealtime.
// When connected, the client must disconnect first: choosing region 3 stores 3 and disconnects
// after 0.2 s, then OnDisconnected calls this again with 3. Being no longer connected, that second
// call falls through to ConnectToRegion.
void kx_Lobby::ChangeServerCloud(int id) {
    if (Network::IsConnected() && !Network::OfflineMode() && FirstConnectionMade) {
        serverchangeRequested = true;
        PendingRegion = id;
        kx_LobbyUI::Instance()->ShowLoadingScreen(ConnectingText());
        Invoke("DelayDisconnect", RegionChangeDelaySeconds, [] { Network::Disconnect(); });
        return;
    }
    if (!FirstConnectionMade) {
        PendingRegion = id;
        serverchangeRequested = true;
        return;
    }
    // Cleared before connecting, or a later deliberate disconnect would be taken for another
    // region change.
    serverchangeRequested = false;
    ConnectToRegion(id);
}

// Expects the index of a region in the dropdown. The region's enum name is both what the service
// is asked for and what is saved.
void kx_Lobby::ConnectToRegion(int id) {
    const std::string region(engine::EnumName(kx_LobbyField::RegionOfDropdown(id)));
    Network::SetUserId(Network::NickName());
    Network::SetGameVersion(kx_GameData::Instance()->GameVersion);
    Network::ConnectToRegion(region);
    Preferences::SetString(kx_LobbyField::RegionKey, region);
}

// Sends the player on from whatever state the connection is in. ConnectRealtime calls back here
// only when connected, so the two cannot call each other endlessly. While connected but not yet
// ready nothing happens here; OnConnectedToMaster joins the lobby later.
void kx_Lobby::GoToMainMenu() {
    if (Network::OfflineMode()) return kx_LobbyUI::Instance()->OfflineHome();
    if (!Network::IsConnected()) return ConnectRealtime();
    if (Network::InLobby()) {
        OnJoinedLobby();
    } else if (Network::IsConnectedAndReady()) {
        Network::JoinLobby();
    }
}

void kx_Lobby::ResetValues() {
    // This suggestion also names the room when CreateRoom finds the name field empty.
    hostName = engine::Format(RoomNamePrefix, engine::Random().Range(RoomNumberStart, RoomNumberEnd));
    if (const auto field = kx_LobbyUI::Instance()->RoomNameField) field->SetTextWithoutNotify(hostName);
    Network::SetMessageQueueRunning(true);
}

void kx_Lobby::ConnectLobbyChat() const {
    const auto data = kx_GameData::Instance();
    if (Chat && !Chat->IsChatConnected() && data->UseLobbyChat) Chat->Connect(data->GameVersion);
}

void kx_Lobby::DisconnectLobbyChat() const {
    if (Chat && Chat->IsChatConnected()) Chat->Disconnect();
}

void kx_Lobby::LeaveService() const {
    DisconnectLobbyChat();
    // Offline mode can count as connected too, but it has no service to leave.
    if (Network::IsConnected() && !Network::OfflineMode()) Network::Disconnect();
}

// The next player of this device must not play under the signed-out account's name.
void kx_Lobby::SignOut() {
    Preferences::SetString(kx_LobbyField::RememberMeKey, "");
    online::kx_KeystileDataBase::Instance()->rememberMeBehave = KRTA::Passvane::RememberMeBehave::NoRemember;
    Network::SetNickName("");
    if (const auto session = kx_DataBase::Instance()) session->SignOut();
    LeaveService();
    kx_DataBaseUtils::LoadLevel("Login");
}

void kx_Lobby::CreateRoom() {
    const auto data = kx_GameData::Instance();
    const auto ui = kx_LobbyUI::Instance();
    // CurrentScene indexes the map list below, so it is checked first; without modes there is
    // nothing to play either.
    if (!data->AllScenes.HasIndex(CurrentScene) || GameModes.empty()) {
        Log::Warning("The create-room panel names no map that exists; no room is created.");
        return;
    }
    DisconnectLobbyChat();
    RoomProperties room = PanelRoom(data->AllScenes[CurrentScene]);
    room.password = RoomPassword::CheckValue(ui->PassWordField ? ui->PassWordField->text : "");
    // Bots need a mode that takes them as well as a toggle that exists and is on.
    room.withBots = RoomRecipes::TakesBots(room.gameMode) && ui->WithBotsToggle && ui->WithBotsToggle->isOn;
    // An offline room has a fixed name, and the typed one is not read.
    if (OfflineState::Game()) {
        Network::CreateRoom("Offline Room", OptionsOf(room));
        return;
    }
    const std::string typed = ui->RoomNameField ? ui->RoomNameField->text : "";
    justCreatedRoomName = typed.empty() ? hostName : typed;
    Network::CreateRoom(justCreatedRoomName, OptionsOf(room));
    ui->DoBlackFade(true, CreateFadeSeconds);
}

// A room behind a password is never entered unasked.
void kx_Lobby::AutoMatch() {
    DisconnectLobbyChat();
    // If no open room is found, OnJoinRandomFailed answers and a new room is made instead.
    Network::JoinRandomRoom({{RoomKeys::Password, std::string()}});
}

void kx_Lobby::OnJoinRandomFailed(online::RoomError, const std::string&) {
    OnNoRoomsToJoin();
}

void kx_Lobby::OnNoRoomsToJoin() {
    RoomProperties room;
    // Fills in both the room and its name; on failure there is nothing to create and the player
    // stays in the lobby.
    if (!AutoMatchRoom(playerName, room, justCreatedRoomName))
        return Log::Warning("There is no map or no mode for a room.");
    Network::CreateRoom(justCreatedRoomName, AutoMatchOptions(room));
    kx_LobbyUI::Instance()->DoBlackFade(true, CreateFadeSeconds);
}

// Needs the room whose password was asked for. False means that no such room is set or that
// JoinWithPassword refused.
bool kx_Lobby::SetRoomPassworld(const std::string& pass) {
    if (!checkingRoom) {
        Log::Info("Checking room is not assigned more!");
        return false;
    }
    return RoomJoin::JoinWithPassword(*this, online::RoomInfo(*checkingRoom), pass);
}

// The way into a room.

void kx_Lobby::ShowPopUp(const std::string& name) {
    kx_LobbyUI::Instance()->ShowPopUpWindow(name);
}

void kx_Lobby::AskPassword(const wire::RoomInfo& room) {
    kx_LobbyUI::Instance()->CheckRoomPassword(room);
}

void kx_Lobby::ShowBusy(const std::string& text) {
    kx_LobbyUI::Instance()->ShowLoadingScreen(text);
}

void kx_Lobby::StopBusy() {
    kx_LobbyUI::Instance()->LoadingScreen->SetActive(false);
}

// The plain menu offers built-in maps only, but a level fetched here is there for the game's menu.
void kx_Lobby::RescanLevels() {
    // The whole list is replaced, so levels no longer in the folders drop out of it.
    kx_GameData::Instance()->CustomScenes = InstalledLevels::Scan(online::Sharing::InstalledFolders());
}

void kx_Lobby::BeforeJoin() {
    DisconnectLobbyChat();
    kx_LobbyUI::Instance()->DoBlackFade(true, Rules().joinFadeSeconds);
}

// The service's callbacks.

void kx_Lobby::OnConnected() {
    // From now on ChangeServerCloud switches regions by reconnecting instead of noting the choice.
    FirstConnectionMade = true;
    Log::Info("Server connection established to: {}", UsesRegions() ? Network::Region() : Network::ServerAddress());
}

void kx_Lobby::OnConnectedToMaster() {
    // Offline mode has no lobby to join.
    if (!Network::OfflineMode()) Network::JoinLobby();
}

void kx_Lobby::OnDisconnected(online::DisconnectCause cause) {
    // A disconnect that the client asked for is either the first half of a region change or simply
    // the end of the connection. Any other cause is shown to the player as a failure.
    if (cause == online::DisconnectCause::DisconnectByClientLogic) {
        if (!serverchangeRequested) return Log::Info("Disconnect from Server.");
        Log::Info("Changing server!");
        return ChangeServerCloud(PendingRegion);
    }
    const std::string causeName(online::NameOf(cause));
    const auto ui = kx_LobbyUI::Instance();
    // The black cover and the loading screen are taken away first, or they could hide the message.
    ui->DoBlackFade(false, OpeningFadeSeconds);
    ui->LoadingScreen->SetActive(false);
    ui->ShowDisconnection(causeName);
    Log::Warning("Failed to connect to server, cause: {}", causeName);
}

void kx_Lobby::OnJoinedLobby() {
    Log::Info("Player <b>{}</b> joined to the lobby", Network::LocalPlayer().UserId());
    const auto ui = kx_LobbyUI::Instance();
    // Rooms that went while we were away are not reported as gone; the room that we made and left is listed again.
    cachedRoomList.clear();
    justCreatedRoomName.clear();
    ui->ClearRoomList();
    ui->ChangeWindow("home");
    ShowLoadingScreen(true, LobbyLoadingSeconds);
    ConnectLobbyChat();
    ResetValues();
    const auto session = kx_DataBase::SignedIn();
    // A server account does not wait in the menu: it opens its official room, described by the
    // account's own data, as soon as it is in the lobby.
    if (session && session->LocalUser.UserStatus == LoginUserInfo::Status::Server) {
        const RoomProperties room =
            RoomRecipes::OfficialRoom(session->LocalUser.metaData.rawData, Rules().officialMaxPing);
        Network::CreateRoom(RoomRecipes::OfficialRoomName(room), OptionsOf(room));
        ui->DoBlackFade(true, CreateFadeSeconds);
    }
}

// The service sends changes, not the whole list, so they are merged into the cache by room name.
// With A and B cached, an update that removes A and brings C leaves B and C. The displayed list is
// then rebuilt from the cache.
void kx_Lobby::OnRoomListUpdate(const std::vector<online::RoomInfo>& rooms) {
    for (const online::RoomInfo& room : rooms) {
        if (room.removedFromList) {
            cachedRoomList.erase(room.name);
        } else {
            cachedRoomList[room.name] = room;
        }
    }
    kx_LobbyUI::Instance()->InstanceRoomList();
}

void kx_Lobby::OnJoinedRoom() {
    DisconnectLobbyChat();
    // With any other join method, this callback loads no map.
    if (kx_GameData::Instance()->lobbyJoinMethod != LobbyJoinMethod::DirectToMap) return;
    // The room's map, once this client is in; built-in maps only.
    const std::string scene = Network::CurrentRoom().Properties().Get(RoomKeys::Scene, "");
    const bool known =
        kx_GameData::Instance()->AllScenes.Exists([&](const auto& map) { return map.RealSceneName == scene; });
    // The map must be both listed in the game data and present as a scene; otherwise the client
    // leaves the room and tells the player why.
    if (!known || !engine::SceneExists(scene)) {
        Log::Warning("The room's map {} is not on this device", scene);
        Network::LeaveRoom();
        return kx_LobbyUI::Instance()->ShowJoinFailure(kx_Localization::Instance()->GetText("unknownmap"));
    }
    // Halted before loading, so that room messages wait for the new scene and do not reach the one
    // being replaced.
    Network::SetMessageQueueRunning(false);
    kx_UtilityHelper::LoadLevel(scene);
}

void kx_Lobby::OnCreateRoomFailed(online::RoomError, const std::string& message) {
    Log::Info("Creating room failed. {}", message);
}
