#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/settings/offline_state.h"
#include "game/match/manager/game_manager.h"
#include "game/match/manager/match_time_manager.h"
#include "tests/pilot/pilot.h"

namespace pilot {
namespace {

using online::Network;

constexpr float PatienceSeconds = 15.0f;

/// Holds the room's messages back from the moment of joining until the map is there, as the menu does.
class Doorman : public online::Callbacks {
public:
    Doorman() { Network::AddCallbackTarget(*this); }

    void OnJoinedRoom() override {
        joined = true;
        Network::SetMessageQueueRunning(false);
    }
    void OnJoinRoomFailed(online::RoomError, const std::string& message) override { failure = message; }
    void OnCreateRoomFailed(online::RoomError, const std::string& message) override { failure = message; }
    void OnDisconnected(online::DisconnectCause cause) override { failure = online::NameOf(cause); }

    void Await(const std::function<bool()>& condition, const std::string& what) const {
        StepUntil([&] { return condition() || !failure.empty(); }, PatienceSeconds);
        if (!condition()) throw std::runtime_error(failure.empty() ? "gave up waiting for " + what : failure);
    }

    bool joined = false;
    std::string failure;
};

/// Takes the type of the default that it replaces; a new key is a text, a number or a flag as written.
wire::Value ToValue(const Node& given, const wire::Value& standard) {
    if (standard.Is<std::string>() || (given.IsText() && standard.IsNone())) return given.AsString();
    if (given.AsString() == "true" || given.AsString() == "false") return given.AsBool();
    if (const auto style = engine::ParseEnum<RoundStyle>(given.AsString())) return *style;
    return given.AsInt();
}

online::RoomOptions OptionsOf(const Node& request) {
    const kx_GameData::SceneInfo& map = kx_GameData::Instance()->AllScenes[0];
    RoomProperties room;
    room.sceneName = map.RealSceneName;
    room.mapName = map.ShowName;
    room.maxPlayers = Option(request, "limit", room.maxPlayers);

    online::RoomOptions options = room.ToRoomOptions();
    if (const Node* properties = request.Find("properties")) {
        for (const auto& [key, value] : properties->Entries()) {
            if (value.IsNull()) {
                options.properties.Remove(key);
            } else {
                options.properties.Set(key, ToValue(value, options.properties.At(key)));
            }
        }
    }
    return options;
}

void Connect(const std::string& name, const Doorman& doorman) {
    const auto data = kx_GameData::Instance();
    data->offlineMode = engine::Options().server.empty();
    kx_RealtimeNetwork::Ensure();
    Network::SetNickName(name);
    OfflineState::SwitchClient();
    if (!OfflineState::Game() && !Network::IsConnected()) {
        Network::SetUserId(name);
        Network::SetGameVersion(data->GameVersion);
        Network::Connect();
    }
    doorman.Await(Network::IsConnectedAndReady, "the connection");
}

/// Joins or creates "room" and loads its map. With a "team" the player spawns in it, as after the waiting room, and
/// without one the game chooses; the answer comes once he stands. With "None" it comes as soon as the map has loaded.
Answer Join(const Node& request) {
    Doorman doorman;
    Connect(Option<std::string>(request, "name", "Alpha"), doorman);
    const std::string team = Option<std::string>(request, "team", "");
    const bool bringsTeam = !team.empty() && team != "None";
    // Before joining, when the write shows at once.
    kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), bringsTeam ? engine::Read<Team>(request["team"]) : Team::None);
    Network::JoinOrCreateRoom(Option<std::string>(request, "room", "Room"), OptionsOf(request));
    doorman.Await([&] { return doorman.joined; }, "the room");

    const wire::Table& room = Network::CurrentRoom().Properties();
    if (bringsTeam && room.Get(RoomKeys::Mode, "") == engine::EnumName(GameMode::FFA)) {
        kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), Team::All);
    }
    const std::string map = room.Get(RoomKeys::Scene, "");
    if (!engine::SceneExists(map)) throw std::runtime_error("the room's map is unknown");
    engine::LoadScene(map);
    Step(2);
    // During the end countdown nobody spawns until the next round.
    const auto spawnedOrWaits = [] {
        const auto timer = kx_MatchTimeManager::Instance();
        return kx_GameManager::Joined || (timer && timer->isFinish);
    };
    if (team != "None") doorman.Await(spawnedOrWaits, "the spawn");
    return {};
}

/// Joins or creates "room" from the menu that is on show and leaves the rest to it, as its room list would.
Answer Enter(const Node& request) {
    struct Door : online::Callbacks {
        Door() { Network::AddCallbackTarget(*this); }
        void OnJoinedRoom() override { joined = true; }
        void OnJoinRoomFailed(online::RoomError, const std::string& message) override { failure = message; }
        void OnCreateRoomFailed(online::RoomError, const std::string& message) override { failure = message; }
        bool joined = false;
        std::string failure;
    } door;
    {
        // Gone before the room is joined: the menu decides when the room's messages wait.
        const Doorman connection;
        Connect(Option<std::string>(request, "name", "Alpha"), connection);
    }
    Network::JoinOrCreateRoom(Option<std::string>(request, "room", "Room"), OptionsOf(request));
    StepUntil([&] { return door.joined || !door.failure.empty(); }, PatienceSeconds);
    if (!door.joined) throw std::runtime_error(door.failure.empty() ? "gave up waiting for the room" : door.failure);
    return {};
}

const bool registered = Register("join", Join) && Register("enter", Enter);

}  // namespace
}  // namespace pilot
