#include "game/accounts/session/data_base.h"
#include "game/ground/audio/audio_controller.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/property_keys.h"
#include "game/ground/network/room_properties.h"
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
constexpr int PanelMaxPing = 1000;
constexpr int OfficialMaxPing = 9999;
/// The load reports up to this much before the scene is there.
constexpr float LoadProgressEnd = 0.9f;

void StopMusic() {
    if (const auto audio = kx_AudioController::Instance()) audio->StopBackground();
}

}  // namespace

const kx_GameData::SceneInfo* kx_LobbyField::GetSelectedMap() const {
    const auto& maps = CustomScene ? kx_GameData::Instance()->CustomScenes : kx_GameData::Instance()->AllScenes;
    return CurrentScene >= 0 && CurrentScene < maps.Count() ? &maps[CurrentScene] : nullptr;
}

int kx_LobbyField::GetSelectedRoomGoal() {
    if (CurrentGameGoal != 0 || GameModes.Count() == 0) return CurrentGameGoal;
    const auto& goals = GetSelectedGameMode().GameGoalsOptions;
    return goals.Count() > 0 ? goals[0] : 0;
}

std::string kx_LobbyField::GetSelectedGoalFullName() {
    if (GameModes.Count() == 0) return {};
    return RoomRecipes::GoalFullName(GetSelectedRoomGoal(), GetSelectedGameMode().GoalName);
}

void kx_LobbyField::CreateRoom() {
    DisconnectLobbyChat();
    Network::SetNickName(playerName);
    const std::string name =
        kx_GameData::Instance()->offlineMode
            ? std::string(OfflineRoomName)
            : engine::Format("Hosted by {0}-{1}", playerName, engine::Random().Range(0, RoomNumberEnd));
    // The list hides the room by this name, so it is the room's own and not the typed one.
    justCreatedRoomName = name;
    const kx_GameData::SceneInfo* map = GetSelectedMap();
    if (!map || GameModes.Count() == 0) {
        Log::Warning("The create-room panel names no map that exists; no room is created.");
        const auto ui = kx_LobbyUIField::Instance();
        ui->StopLoading();
        ui->ShowTopPanel(true);
        return;
    }
    const auto& mode = GetSelectedGameMode();
    const auto ui = kx_LobbyUIField::Instance();
    RoomProperties room;
    room.time = r_Time * 60;
    room.gameMode = mode.gameMode;
    room.sceneName = map->RealSceneName;
    room.roundStyle = RoundStyle::Rounds;
    room.autoTeamSelection = mode.AutoTeamSelection || AutoTeamSelection;
    room.mapName = map->ShowName;
    room.goal = GetSelectedRoomGoal();
    room.friendlyFire = false;
    room.maxPing = PanelMaxPing;
    room.password = RoomPassword::CheckValue(ui->CreatePasswordInput ? ui->CreatePasswordInput->text : "");
    room.withBots = RoomRecipes::TakesBots(mode.gameMode) && ui->WithBotsToggle && ui->WithBotsToggle->isOn;
    room.autofire = Autofire;
    room.snipersOnly = SnipersOnly;
    room.serverMode = ServerMode;
    room.modId = map->CustomLevel ? map->ModId : -1;
    room.maxPlayers = maxPlayers[std::clamp(players, 0, maxPlayers.Count() - 1)];

    Network::CreateRoom(name, room.ToRoomOptions());
    if (ServerMode && !kx_GameData::Instance()->offlineMode) {
        kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), Team::None);
    }
    StopMusic();
}

void kx_LobbyField::AutoMatch() {
    if (std::exchange(isSeekingMatch, true)) return;
    StartRoutine(SeekMatch());
}

Routine kx_LobbyField::SeekMatch() {
    autoMatchJoin_ = false;
    if (SeekingMatchUI) SeekingMatchUI->SetActive(true);
    co_await engine::Seconds(SeekSeconds);
    isSeekingMatch = false;
    if (SeekingMatchUI) SeekingMatchUI->SetActive(false);
    // A listed room goes the way that the room list takes, so that its shared level is installed before it loads.
    std::vector<const wire::RoomInfo*> candidates;
    for (const auto& [name, room] : kx_LobbyUIField::Instance()->cachedRoomList) {
        if (RoomJoin::IsOpenToAutoMatch(room)) candidates.push_back(&room);
    }
    if (!candidates.empty()) {
        autoMatchJoin_ = true;
        RoomJoin::InstallAndJoin(*candidates[engine::Random().Range(0, static_cast<int>(candidates.size()))]);
        co_return;
    }
    // A room behind a password is never entered unasked.
    Network::JoinRandomRoom({{RoomKeys::Password, std::string()}});
}

void kx_LobbyField::CreateAutoMatchRoom() {
    Log::Info("No games to join found on matchmaking, creating one.");
    const auto data = kx_GameData::Instance();
    if (data->AllScenes.Count() == 0 || GameModes.Count() == 0) {
        Log::Warning("There is no map or no mode for an auto-match room.");
        return;
    }
    auto& random = engine::Random();
    const int number = random.Range(0, RoomNumberEnd);
    const auto& map = data->AllScenes[random.Range(0, data->AllScenes.Count())];
    const int size = maxPlayers[random.Range(0, maxPlayers.Count())];
    const int time = RoomTime[random.Range(0, RoomTime.Count())];
    const auto& mode = GameModes[random.Range(0, GameModes.Count())];
    const auto& goals = mode.GameGoalsOptions;
    const int goal = goals.Count() > 0 ? goals[random.Range(0, goals.Count())] : 0;

    RoomProperties room;
    room.time = time;
    room.gameMode = mode.gameMode;
    room.sceneName = map.RealSceneName;
    room.roundStyle = RoundStyle::Rounds;
    room.autoTeamSelection = mode.AutoTeamSelection;
    room.mapName = map.ShowName;
    room.goal = goal;
    room.maxPing = MaxPing[std::clamp(CurrentMaxPing, 0, MaxPing.Count() - 1)];
    room.withBots = RoomRecipes::TakesBots(mode.gameMode);
    room.autofire = true;
    room.maxPlayers = size;
    wire::RoomOptions options = room.ToRoomOptions();
    options.publishUserIds = false;
    justCreatedRoomName = RoomRecipes::PublicRoomName(playerName, number);
    Network::CreateRoom(justCreatedRoomName, options);
    StopMusic();
}

void kx_LobbyField::CreateServerRoom() {
    Network::SetNickName(playerName);
    const auto session = kx_DataBase::Instance();
    if (!session) return;
    const auto& meta = session->LocalUser.metaData.rawData;
    RoomProperties room = RoomRecipes::OfficialRoom(meta, OfficialMaxPing);
    // The package of the level that the room plays, so that joiners fetch the right one.
    const auto* level = InstalledLevels::Find(meta.MapName, -1);
    room.modId = level && level->CustomLevel ? level->ModId : -1;
    wire::RoomOptions options = room.ToRoomOptions();
    // The mode is written as the account stores it.
    options.properties.Set(RoomKeys::Mode, meta.GameMode);
    if (!kx_GameData::Instance()->offlineMode) {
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
    const wire::RoomInfo room = *checkingRoom;
    if (!RoomPassword::Matches(pass, room.properties.Get(RoomKeys::Password, ""))) return false;
    if (RoomJoin::IsFull(room)) return false;
    if (Network::Ping() >= room.properties.Get(RoomKeys::MaxPing, PanelMaxPing)) {
        kx_LobbyUIField::Instance()->ShowPopUpWindow("pingtoohigh");
        return true;
    }
    RoomJoin::InstallAndJoin(room);
    return true;
}

void kx_LobbyField::OnJoinedRoom() {
    autoMatchJoin_ = false;
    Log::Info("Joined lobby");
    kx_LobbyUIField::Instance()->StopLoading();
    if (kx_GameData::Instance()->lobbyJoinMethod == LobbyJoinMethod::DirectToMap) {
        Log::Info("Local client joined to the room '{}'", Network::CurrentRoom().Name());
        StartRoutine(MoveToGameScene());
        return;
    }
    DisconnectLobbyChat();
}

Routine kx_LobbyField::MoveToGameScene() {
    DisconnectLobbyChat();
    while (!Network::InRoom()) co_await engine::NextFrame();
    const wire::Table& properties = Network::CurrentRoom().Properties();
    const std::string sceneName = properties.Get(RoomKeys::Scene, "");
    const auto* map = InstalledLevels::Find(sceneName, RoomJoin::PackageOf(properties));
    if (!map || !engine::SceneExists(map->CustomLevel ? SceneNames::CustomLevel : sceneName)) {
        Log::Warning("The room's map '{}' is not known here; leaving the room.", sceneName);
        const auto ui = kx_LobbyUIField::Instance();
        ui->ShowModal("Error", kx_Localization::Instance()->GetText("errormodupdate"));
        Network::LeaveRoom();
        co_return;
    }
    Network::SetMessageQueueRunning(false);
    Log::Info("MoveToGameScene");
    const auto load = kx_UtilityHelper::LoadLevelAsync(map->CustomLevel ? SceneNames::CustomLevel : sceneName);
    const auto ui = kx_LobbyUIField::Instance();
    const std::string shown = map->ShowName;
    while (load && !load->isDone) {
        const float progress = std::clamp(load->progress / LoadProgressEnd, 0.0f, 1.0f) * 100.0f;
        ui->SetLoading(engine::Format("Loading {0}... {1}%", shown, progress));
        co_await engine::NextFrame();
    }
}

void kx_LobbyField::OnCreateRoomFailed(online::RoomError, const std::string& message) {
    const auto ui = kx_LobbyUIField::Instance();
    ui->StopLoading();
    GoToMainMenu();
    ui->ShowModal("Error", "Failed to create room. Try again later.");
    Log::Info("Creating room failed. {}", message);
}

void kx_LobbyField::OnJoinRoomFailed(online::RoomError, const std::string& message) {
    kx_LobbyUIField::Instance()->StopLoading();
    Log::Info("Joining room failed. {}", message);
    // The listed room that the auto-match chose has filled or gone meanwhile.
    if (std::exchange(autoMatchJoin_, false)) CreateAutoMatchRoom();
}

void kx_LobbyField::OnJoinRandomFailed(online::RoomError, const std::string&) {
    CreateAutoMatchRoom();
}
