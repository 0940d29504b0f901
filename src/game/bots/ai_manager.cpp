// The bot manager's life cycle and the bots' bodies.
#include "game/bots/ai_manager.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"

#include "game/bots/ai_shooter_agent.h"
#include "game/ground/localization/game_texts.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_callbacks.h"

using online::Network;

namespace {
/// Those who come from the waiting room are in the room already, so nobody's arrival sends them the tables.
constexpr float WaitingRoomSyncDelay = 2.0f;
}  // namespace

REGISTER_COMPONENT(kx_AIMananger);

// The strings given to Call are the names that View().Call sends, so a name changed here must
// change at its callers too. SyncBotStat and RequestBotsTables are open to anyone and check the
// sender and the receiver's role themselves; SyncAllBotsStats, which overwrites whole tables, is
// taken from the master alone.
void kx_AIMananger::Describe(engine::Type<kx_AIMananger>& type) {
    type.Field("NumberOfBots", &kx_AIMananger::NumberOfBots)
        .Field("BotsStatistics", &kx_AIMananger::BotsStatistics, engine::Transient)
        .Field("Team1PlayersSlots", &kx_AIMananger::Team1PlayersSlots, engine::Transient)
        .Field("Team2PlayersSlots", &kx_AIMananger::Team2PlayersSlots, engine::Transient)
        .Call("SyncBotStat", &kx_AIMananger::SyncBotStat, online::From::Anyone)
        .Call("SyncAllBotsStats", &kx_AIMananger::SyncAllBotsStats, online::From::Master)
        .Call("RequestBotsTables", &kx_AIMananger::RequestBotsTables, online::From::Anyone);
}

Ref<kx_AIMananger> kx_AIMananger::Instance() {
    return engine::Singleton<kx_AIMananger>();
}

// Without a connection only the match services and the name pool are set: botsActive_ stays false
// and NumberOfBots keeps its field value.
void kx_AIMananger::OnCreate() {
    GameManager = kx_MatchServices::Instance();
    BotsNames.assign(kx_GameTexts::RandomNames.begin(), kx_GameTexts::RandomNames.end());
    if (!isConnected()) return;
    botsActive_ = Network::CurrentRoom().Properties().Get(RoomKeys::WithBots, false);
    // The places of both teams together; SetUpSlots halves the number in a team mode.
    NumberOfBots = Network::CurrentRoom().MaxPlayers();
    AllocateViewId();
}

// Does nothing once the view has an id, so OnMasterSwitched can call it again when the first
// master left too early. The id travels as a raised event, since the others' views have no id yet
// by which a call could reach them.
void kx_AIMananger::AllocateViewId() {
    if (!Network::IsMasterClient() || View().ViewId() != 0) return;
    if (!Network::AllocateRoomViewId(View())) return Log::Error("Failed to allocate a ViewId.");
    Network::RaiseEvent(EventCodes::BotManagerView, wire::Array{View().ViewId()},
                        {.receivers = online::Receivers::Others, .caching = online::Caching::RoomGlobal});
}

// The other half of AllocateViewId. The first id from the master is kept and later ones are
// ignored; content that is not a number changes nothing and leaves the listener in place for
// another event.
void kx_AIMananger::OnEvent(const online::Event& event) {
    if (event.code != EventCodes::BotManagerView || !event.senderWasMaster || View().ViewId() > 0) return;
    const std::optional<int> viewId = event.content.At(0).To<int>();
    if (!viewId) return;
    View().SetViewId(*viewId);
    // Nothing more is expected once the id is known. OnDisable removes the target again in case no
    // event ever came.
    Network::RemoveCallbackTarget(*this);
}

void kx_AIMananger::OnEnable() {
    Network::AddCallbackTarget(*this);
    kx_RealtimeCallbacks::PlayerPropertiesUpdate.Add(this, &kx_AIMananger::OnNetworkPlayerPropertiesChanged);
    kx_RealtimeCallbacks::PlayerEnteredRoom.Add(this, &kx_AIMananger::OnPlayerEnter);
    kx_RealtimeCallbacks::PlayerLeftRoom.Add(this, &kx_AIMananger::OnPlayerLeft);
    kx_RealtimeCallbacks::MasterClientSwitched.Add(this, &kx_AIMananger::OnMasterSwitched);
}

void kx_AIMananger::OnDisable() {
    Network::RemoveCallbackTarget(*this);
    kx_RealtimeCallbacks::PlayerPropertiesUpdate.RemoveAll(this);
    kx_RealtimeCallbacks::PlayerEnteredRoom.RemoveAll(this);
    kx_RealtimeCallbacks::PlayerLeftRoom.RemoveAll(this);
    kx_RealtimeCallbacks::MasterClientSwitched.RemoveAll(this);
}

void kx_AIMananger::OnStart() {
    // The bots come before the tables, so that what is sent later already holds their records and
    // places.
    FirstSpawn();
    if (kx_GameData::Instance()->lobbyJoinMethod == LobbyJoinMethod::WaitingRoom && Network::IsMasterClient()) {
        Invoke("SyncBotsDataToAllOthers", WaitingRoomSyncDelay, &kx_AIMananger::SyncBotsDataToAllOthers);
    }
}

// Only the master spawns, but he sets up the places even in a room without bots. With 8 places in
// a team mode and one player in Team1, each list has 4 places, so Team1 gets three bots and Team2
// four. A team without spawn points gets none.
void kx_AIMananger::FirstSpawn() {
    if (!Network::IsMasterClient()) return;
    SetUpSlots(true);
    if (!BotsActive()) return;
    const auto fill = [this](Team team) {
        // The count is taken once, before the loop. It counts places without a player, and a place
        // given to a bot is still one of those, so asking again in each round would never reach
        // zero.
        for (int left = EmptySlotsCount(team); left > 0; --left) SpawnBot(nullptr, team);
    };
    if (isOneTeamMode()) return fill(Team::All);
    if (GameManager->HasTeamSpawnPoints(Team::Team1)) fill(Team::Team1);
    if (GameManager->HasTeamSpawnPoints(Team::Team2)) fill(Team::Team2);
}

// Where the bot's agent will put it, so that the others see it there from its first frame.
Vector3 kx_AIMananger::StandingPlace(const Object& original, const Vector3& point) {
    // How far from the spawn point the mesh may be. If nothing is found within it, or the original
    // has no agent, the spawn point is used as it is.
    constexpr float Reach = 2.0f;
    const auto agent = original.GetComponent<engine::NavMeshAgent>();
    const auto onMesh = engine::NavMesh::SamplePosition(point, Reach);
    if (!agent || !onMesh) return point;
    // The sampled point lies on the mesh, while the agent holds its body baseOffset above it. A
    // mesh height of 0.5 and an offset of 1 put the body at 1.5.
    return *onMesh + engine::Axis::Up * agent->baseOffset;
}

// Serves two cases. Without an agent it draws a new name, adds a record and takes a place. With
// one it builds the next body of a dead bot under the same name; the record, if still there, keeps
// its scores and only gets the new view id. The old body is left for the caller to destroy.
Ref<kx_AIShooterAgent> kx_AIMananger::SpawnBot(Ref<kx_AIShooterAgent> agent, Team team) {
    if (agent) {
        // The bot's own team replaces the argument, which is why SpawnPendingBot can pass
        // Team::None.
        team = agent->AITeam;
        if (IsTeamMode() && team == Team::None) Log::Error("This bot has not team");
        // A player may have taken the place while the bot was alive or dead. If no other place is
        // free, the bot ends here and its record goes with it.
        if (!VerifyTeamAffiliation(*agent, team)) {
            DeleteBot(agent->AIName);
            return nullptr;
        }
    }
    const Ref<Object> point =
        isOneTeamMode() ? GameManager->GetAnSpawnPoint() : GameManager->GetAnTeamSpawnPoint(team, true);
    if (!point) return nullptr;

    const auto data = kx_GameData::Instance();
    const std::string name = agent ? agent->AIName : DrawName();
    const Ref<Object> original = team == Team::Team2 ? data->BotTeam2 : data->BotTeam1;
    // The name and the team travel with the object, in this order; GetEssentialData reads them by
    // index on each client.
    const Ref<Object> body = Network::InstantiateRoomObject(
        original->Name(), StandingPlace(*original, point->Position()), point->Rotation(), {name, team});
    if (!body) return nullptr;
    const Ref<kx_AIShooterAgent> bot = body->GetComponent<kx_AIShooterAgent>();
    const int viewID = bot->View().ViewId();

    if (BotsStats* record = FindRecord(name)) {
        record->ViewID = viewID;
        Report(Command::NewView, name, viewID);
    } else {
        BotsStatistics.Add({.Name = name, .Team = team, .ViewID = viewID});
        CheckPlayerSlot(*bot, team);
        // It had lost its place and its record to a player, and has found another place.
        if (agent) ReportBotSlot(*bot);
    }
    Adopt(*bot);
    return bot;
}

// Draws at random and without return from the pool, until a name is found that neither a record
// nor an existing body bears.
std::string kx_AIMananger::DrawName() {
    // A client that has become master still has the names of the old master's bots in its pool.
    const List<Ref<kx_AIShooterAgent>> bodies = engine::FindAll<kx_AIShooterAgent>();
    for (;;) {
        if (BotsNames.empty()) {
            // The built-in names come back with a number: the first refill gives each name a 2,
            // the next a 3.
            ++nameRounds_;
            for (const char* name : kx_GameTexts::RandomNames) {
                BotsNames.Add(engine::Format("{0} {1}", name, nameRounds_ + 1));
            }
        }
        const int index = engine::Random().Range(0, BotsNames.Count());
        const std::string name = "BOT " + BotsNames[index];
        // Taken out even if the name is then refused, so each round shortens the pool and the
        // search moves on.
        BotsNames.RemoveAt(index);
        if (!FindRecord(name) && !bodies.Exists([&](const auto& bot) { return bot->AIName == name; })) return name;
    }
}

void kx_AIMananger::Adopt(kx_AIShooterAgent& agent) {
    agent.Init();
    AllBots.Add(agent);
}

// The dead bot leaves AllBots first, along with entries whose body is gone, so only the living
// check their targets. CheckTargets then makes them drop a target that no longer lives, before the
// dead one is queued.
void kx_AIMananger::OnBotDeath(Ref<kx_AIShooterAgent> agent) {
    if (!Network::IsMasterClient()) return;
    AllBots.RemoveAll([&](const auto& bot) { return !bot || bot == agent; });
    for (const auto& bot : AllBots) bot->CheckTargets();
    AddBotToRespawn(agent);
}

void kx_AIMananger::AddBotToRespawn(Ref<kx_AIShooterAgent> agent) {
    SpawningBots.Add(agent);
    const auto* mode = kx_Extensions::GetGameModeInfo(GetGameMode());
    // In such a mode the bot waits in SpawningBots without a timer. A mode without an entry is
    // treated like one with a delay.
    if (mode && mode->onPlayerDie != kx_GameData::OnPlayerDie::SpawnAfterDelay) return;
    Invoke("SpawnPendingBot", kx_GameData::Instance()->PlayerRespawnTime, &kx_AIMananger::SpawnPendingBot);
}

// One call brings back one bot, the one that has waited longest, to match the one timer that
// AddBotToRespawn starts for each death.
void kx_AIMananger::SpawnPendingBot() {
    if (SpawningBots.empty() || !Network::InRoom()) return;
    const Ref<kx_AIShooterAgent> dead = SpawningBots[0];
    SpawningBots.RemoveAt(0);
    if (!dead) return;
    // The new body is made before the old one is destroyed, because SpawnBot reads the name and
    // team from the dead agent. The old body goes even if no new one came.
    SpawnBot(dead, Team::None);
    Network::Destroy(dead->Self());
}

void kx_AIMananger::OnMasterSwitched(online::Player newMaster) {
    if (!newMaster.IsLocal()) {
        // A newcomer hears of the old master's tables only after he has arrived, which a master who vanishes misses.
        if (!hasMasterInfo && View().ViewId() != 0) View().Call("RequestBotsTables", newMaster);
        return;
    }
    if (View().ViewId() == 0) {
        // The old master left before he had loaded the map.
        AllocateViewId();
        FirstSpawn();
        return SyncBotsDataToAllOthers();
    }
    // Places that have already arrived from the old master are kept; empty lists would leave no
    // place for a returning bot.
    if (Team1PlayersSlots.empty()) SetUpSlots(false);
    for (const auto& agent : engine::FindAll<kx_AIShooterAgent>()) {
        // The timers of the old master are gone with him, so his dead bots are queued anew, while
        // the living come under this client's control.
        agent->isDeath() ? AddBotToRespawn(agent) : Adopt(*agent);
    }
    Log::Info("Bots data has been build in new Master Client");
}

Ref<kx_AIShooterAgent> kx_AIMananger::GetBot(int viewID) const {
    const auto* found = AllBots.Find([&](const auto& bot) { return bot && bot->View().ViewId() == viewID; });
    return found ? *found : nullptr;
}

// Roots are compared, so `bot` may be a part of the body; AllPlayers passes its AimTarget.
// Free-for-all yields the bodies themselves, a team mode the AimTarget of bots from another team.
List<Ref<Object>> kx_AIMananger::GetOtherBots(Ref<Object> bot, Team team) const {
    List<Ref<Object>> targets;
    for (const auto& other : AllBots) {
        if (!other || other->isDeath() || &other->Root() == &bot->Root()) continue;
        if (isOneTeamMode()) {
            targets.Add(other->Self());
        } else if (other->AimTarget && other->AITeam != team && other->AITeam != Team::None) {
            targets.Add(other->AimTarget);
        }
    }
    return targets;
}
