/*
 * Creates, finds and enters rooms for the menu, and loads the map of a room once it is joined. A
 * room starts as RoomProperties, filled from the create-room panel, for an auto-match or from the
 * account's data, and is turned into options for the service. The service answers through
 * callbacks: OnJoinedRoom starts the scene load, a refused create returns to the main menu, and a
 * refused random join makes the player host. The small overrides in between let the join logic use
 * the menu's windows and room list.
 */
#include "game/accounts/session/data_base.h"
#include "game/ground/audio/audio_controller.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/property_keys.h"
#include "game/ground/network/room_properties.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/utility/utility_helper.h"
#include "game/lobby/menu/lobby_field.h"
#include "game/lobby/menu/lobby_ui_field.h"
#include "game/lobby/rooms/installed_levels.h"
#include "game/lobby/rooms/room_join.h"
#include "game/lobby/rooms/room_password.h"
#include "game/lobby/rooms/room_recipes.h"

using online::Network;

namespace {

constexpr int RoomNumberEnd = 9999;
constexpr const char* OfflineRoomName = "Offline Room";
constexpr float SeekSeconds = 3.0f;
/// The load reports up to this much before the scene is there.
constexpr float LoadProgressEnd = 0.9f;

void StopMusic() {
    if (const auto audio = kx_AudioController::Instance()) audio->StopBackground();
}

}  // namespace

// The index is checked against the list that CustomScene selects, so an index left over from the
// other list, or an empty list, gives null instead of a read past the end. With three maps, 0 to 2
// name one. The pointer leads into the game data's own list.
const kx_GameData::SceneInfo* kx_LobbyField::GetSelectedMap() const {
    const auto& maps = CustomScene ? kx_GameData::Instance()->CustomScenes : kx_GameData::Instance()->AllScenes;
    return CurrentScene >= 0 && CurrentScene < maps.Count() ? &maps[CurrentScene] : nullptr;
}

void kx_LobbyField::CreateRoom() {
    DisconnectLobbyChat();
    Network::SetNickName(playerName);
    const std::string name = OfflineState::Game() ? std::string(OfflineRoomName)
                                                  : engine::Format("Hosted by {0}-{1}", playerName,
                                                                   engine::Random().Range(0, RoomNumberEnd));
    // The list hides the room by this name, so it is the room's own and not the typed one.
    justCreatedRoomName = name;
    const kx_GameData::SceneInfo* map = GetSelectedMap();
    // Checked before PanelRoom, which takes the map by reference. The loading screen goes down and
    // the top panel returns, so that the player can choose again.
    if (!map || GameModes.Count() == 0) {
        Log::Warning("The create-room panel names no map that exists; no room is created.");
        const auto ui = kx_LobbyUIField::Instance();
        ui->StopLoading();
        ui->ShowTopPanel(true);
        return;
    }
    const auto ui = kx_LobbyUIField::Instance();
    RoomProperties room = PanelRoom(*map);
    // Either source can turn this on: what PanelRoom set is kept, and the menu's own flag is
    // added.
    room.autoTeamSelection = room.autoTeamSelection || AutoTeamSelection;
    room.password = RoomPassword::CheckValue(ui->CreatePasswordInput ? ui->CreatePasswordInput->text : "");
    // Bots need three things at once: a mode that takes them, a toggle in the menu, and that
    // toggle switched on.
    room.withBots = RoomRecipes::TakesBots(room.gameMode) && ui->WithBotsToggle && ui->WithBotsToggle->isOn;
    room.snipersOnly = SnipersOnly;
    room.serverMode = ServerMode;

    Network::CreateRoom(name, OptionsOf(room));
    if (ServerMode && !OfflineState::Game()) {
        kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), Team::None);
    }
    StopMusic();
}

void kx_LobbyField::AutoMatch() {
    // The exchange sets the flag and reads its old value in one step, so a second press during the
    // search starts no second routine. SeekMatch lowers the flag when its wait is over.
    if (std::exchange(isSeekingMatch, true)) return;
    StartRoutine(SeekMatch());
}

// Waits three seconds, then picks at random among the listed rooms that are open to an auto-match.
// With none listed it leaves the choice to the service. A refusal on either way ends in
// CreateAutoMatchRoom.
Routine kx_LobbyField::SeekMatch() {
    autoMatchJoin_ = false;
    if (SeekingMatchUI) SeekingMatchUI->SetActive(true);
    co_await engine::Seconds(SeekSeconds);
    isSeekingMatch = false;
    if (SeekingMatchUI) SeekingMatchUI->SetActive(false);
    // A listed room goes the way that the room list takes, so that its shared level is installed before it loads.
    std::vector<const wire::RoomInfo*> candidates;
    // The list is read after the wait, so it holds the updates that came in meanwhile. The
    // pointers lead into its entries, and no wait stands between here and the pick, so they are
    // still valid there.
    for (const auto& [name, room] : kx_LobbyUIField::Instance()->cachedRoomList) {
        if (RoomJoin::IsOpenToAutoMatch(room)) candidates.push_back(&room);
    }
    if (!candidates.empty()) {
        // OnJoinRoomFailed reads this to tell a refused auto-match from a refused room that the
        // player picked by hand; OnJoinedRoom clears it.
        autoMatchJoin_ = true;
        RoomJoin::InstallAndJoin(*this, *candidates[engine::Random().Range(0, static_cast<int>(candidates.size()))]);
        co_return;
    }
    // A room behind a password is never entered unasked.
    Network::JoinRandomRoom({{RoomKeys::Password, std::string()}});
}

void kx_LobbyField::CreateAutoMatchRoom() {
    Log::Info("No games to join found on matchmaking, creating one.");
    RoomProperties room;
    std::string name;
    // AutoMatchRoom fills both the room and the name, and neither is used when it returns false.
    if (!AutoMatchRoom(playerName, room, name)) {
        Log::Warning("There is no map or no mode for an auto-match room.");
        return;
    }
    justCreatedRoomName = name;
    Network::CreateRoom(name, AutoMatchOptions(room));
    StopMusic();
}

// Builds the official room from the account's stored data rather than from the create-room panel.
void kx_LobbyField::CreateServerRoom() {
    Network::SetNickName(playerName);
    const auto session = kx_DataBase::Instance();
    if (!session) return;
    const auto& meta = session->LocalUser.metaData.rawData;
    RoomProperties room = RoomRecipes::OfficialRoom(meta, Rules().officialMaxPing);
    // The package of the level that the room plays, so that joiners fetch the right one.
    const auto* level = InstalledLevels::Find(meta.MapName, -1);
    // The package id is -1 both for a level that is no custom level and for a name that no
    // installed level has.
    room.modId = level && level->CustomLevel ? level->ModId : -1;
    wire::RoomOptions options = OptionsOf(room);
    // The mode is written as the account stores it.
    options.properties.Set(RoomKeys::Mode, meta.GameMode);
    if (!OfflineState::Game()) {
        Network::CreateRoom(RoomRecipes::OfficialRoomName(room), options);
        if (ServerMode) kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), Team::None);
    }
    StopMusic();
}

bool kx_LobbyField::SetRoomPassworld(const std::string& pass) {
    if (!checkingRoom) {
        Log::Info("Checking room is not assigned more!");
        return false;
    }
    // The join gets its own copy, so it does not depend on checkingRoom staying as it is. A false
    // result keeps the password prompt open.
    return RoomJoin::JoinWithPassword(*this, wire::RoomInfo(*checkingRoom), pass);
}

// The way into a room.

const std::map<std::string, wire::RoomInfo>& kx_LobbyField::ListedRooms() const {
    return kx_LobbyUIField::Instance()->cachedRoomList;
}

void kx_LobbyField::ShowPopUp(const std::string& name) {
    kx_LobbyUIField::Instance()->ShowPopUpWindow(name);
}

void kx_LobbyField::AskPassword(const wire::RoomInfo& room) {
    kx_LobbyUIField::Instance()->CheckRoomPassword(room);
}

void kx_LobbyField::ShowBusy(const std::string& text) {
    kx_LobbyUIField::Instance()->SetLoading(text);
}

void kx_LobbyField::StopBusy() {
    kx_LobbyUIField::Instance()->StopLoading();
}

void kx_LobbyField::RescanLevels() {
    kx_LobbyUIField::Instance()->SetupModdedMaps();
}

void kx_LobbyField::OnJoinedRoom() {
    autoMatchJoin_ = false;
    Log::Info("Joined lobby");
    kx_LobbyUIField::Instance()->StopLoading();
    // DirectToMap loads the scene now and leaves closing the chat to MoveToGameScene. The other
    // join methods stay in the menu, and the lobby chat is left below.
    if (kx_GameData::Instance()->lobbyJoinMethod == LobbyJoinMethod::DirectToMap) {
        Log::Info("Local client joined to the room '{}'", Network::CurrentRoom().Name());
        StartRoutine(MoveToGameScene());
        return;
    }
    DisconnectLobbyChat();
}

// Takes the map from the room's properties and not from the panel, so that a joiner loads what the
// room was created with.
Routine kx_LobbyField::MoveToGameScene() {
    DisconnectLobbyChat();
    while (!Network::InRoom()) co_await engine::NextFrame();
    const wire::Table& properties = Network::CurrentRoom().Properties();
    const std::string sceneName = properties.Get(RoomKeys::Scene, "");
    const auto* map = InstalledLevels::Find(sceneName, RoomJoin::PackageOf(properties));
    // A custom level plays in the shared CustomLevel scene, so that scene must exist for it, while
    // a built-in map needs a scene of its own name.
    if (!map || !engine::SceneExists(map->CustomLevel ? SceneNames::CustomLevel : sceneName)) {
        Log::Warning("The room's map '{}' is not known here; leaving the room.", sceneName);
        const auto ui = kx_LobbyUIField::Instance();
        ui->ShowModal(LocalizedText("error"), LocalizedText("errormodupdate"));
        Network::LeaveRoom();
        co_return;
    }
    // Stopped before the load begins, so that messages meant for the game scene are not handled
    // while the menu is still up. This routine leaves it stopped.
    Network::SetMessageQueueRunning(false);
    Log::Info("MoveToGameScene");
    const auto load = kx_UtilityHelper::LoadLevelAsync(map->CustomLevel ? SceneNames::CustomLevel : sceneName);
    const auto ui = kx_LobbyUIField::Instance();
    // Copied because the loop runs over many frames, and map points to data that this routine does
    // not own.
    const std::string shown = map->ShowName;
    while (load && !load->isDone) {
        // The reported progress is stretched to a full scale: 0.45 / 0.9 gives 50 percent. The
        // clamp keeps a final 1.0 from showing as 111.
        const float progress = std::clamp(load->progress / LoadProgressEnd, 0.0f, 1.0f) * 100.0f;
        ui->SetLoading(engine::Format(LocalizedText("loadingmapprogress"), shown, progress));
        co_await engine::NextFrame();
    }
}

// The player sees a general localized text, while the service's own message goes to the log.
void kx_LobbyField::OnCreateRoomFailed(online::RoomError, const std::string& message) {
    const auto ui = kx_LobbyUIField::Instance();
    ui->StopLoading();
    GoToMainMenu();
    ui->ShowModal(LocalizedText("error"), LocalizedText("createroomfailed"));
    Log::Info("Creating room failed. {}", message);
}

// For a room picked by hand this just ends the loading screen. After an auto-match it also creates
// a room, and the flag is cleared as it is read, so a later refusal does not create another.
void kx_LobbyField::OnJoinRoomFailed(online::RoomError, const std::string& message) {
    kx_LobbyUIField::Instance()->StopLoading();
    Log::Info("Joining room failed. {}", message);
    // The listed room that the auto-match chose has filled or gone meanwhile.
    if (std::exchange(autoMatchJoin_, false)) CreateAutoMatchRoom();
}

void kx_LobbyField::OnJoinRandomFailed(online::RoomError, const std::string&) {
    CreateAutoMatchRoom();
}
