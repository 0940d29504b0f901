// korvane-bench traffic: what a player's connection carries in a match of one other player and bots, through a real
// korvane-server on loopback, and how smoothly the others move on his screen.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "bench/bench.h"
#include "bench/bot_match.h"
#include "bench/server_process.h"
#include "game/bots/ai_shooter_agent.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/settings/game_data.h"
#include "game/match/manager/game_manager.h"
#include "game/player/object/player_network.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using online::Network;

constexpr int Places = 10;
constexpr double FrameSeconds = 1.0 / 60;
constexpr double PatienceSeconds = 30, SettleSeconds = 5, MeasuredSeconds = 30, RetrySeconds = 0.5;
/// The host stays this much longer than the guest measures.
constexpr double HostSpareSeconds = 10;
/// A larger step of a drawn position is a respawn, not movement.
constexpr float TeleportMeters = 3;

/// A game without a window, on the machine's clock, as a real client with nobody at the controls.
class Game {
public:
    Game(const std::string& server, const std::string& name, const std::filesystem::path& data) {
        engine::Options() = {
            .dataFolder = data, .assetFolders = {engine::InstallFolder() / "assets"}, .server = server, .seed = 7};
        Log::SetConsoleLevel(Log::Level::Warning);
        world_.emplace();
        const auto game = kx_GameData::Instance();
        game->offlineMode = false;
        kx_RealtimeNetwork::Ensure();
        Network::SetNickName(name);
        Network::SetUserId(name);
        Network::SetGameVersion(game->GameVersion);
        Network::Connect();
        StepUntil(Network::IsConnectedAndReady);
    }

    void Step() {
        world_->Step(FrameSeconds);
        next_ += std::chrono::duration_cast<Clock::duration>(Seconds(FrameSeconds));
        std::this_thread::sleep_until(next_);
    }

    bool StepUntil(const std::function<bool()>& condition, double seconds = PatienceSeconds) {
        for (const auto start = Clock::now(); !condition();) {
            if (Seconds(Clock::now() - start).count() > seconds) return false;
            Step();
        }
        return true;
    }

    void StepFor(double seconds) {
        StepUntil([] { return false; }, seconds);
    }

    /// Loads the room's map once it is joined, holding its messages back meanwhile, as the menu does.
    bool EnterMatch() {
        if (!StepUntil(Network::InRoom)) return false;
        Network::SetMessageQueueRunning(false);
        engine::LoadScene(Network::CurrentRoom().Properties().Get<std::string>(RoomKeys::Scene, ""));
        return StepUntil([] { return kx_GameManager::Joined; });
    }

private:
    std::optional<engine::World> world_;
    Clock::time_point next_ = Clock::now();
};

void Host(const std::string& server, const std::filesystem::path& data) {
    Game game(server, "Alpha", data);
    bench::CreateBotMatch(Places);
    if (!game.EnterMatch()) _exit(1);
    game.StepFor(PatienceSeconds + SettleSeconds + MeasuredSeconds + HostSpareSeconds);
}

struct Figures {
    double bytesPerSecond = 0, messagesPerSecond = 0, jumpMaxMeters = 0, jumpP99Meters = 0;
    int remotes = 0;
    bool measured = false;
};

/// Where every other player and bot is drawn in this frame, by object.
std::map<int, Vector3> RemotePositions() {
    std::map<int, Vector3> positions;
    for (const auto& bot : engine::FindAll<kx_AIShooterAgent>()) {
        if (!bot->isDeath() && !bot->View().IsMine()) positions[bot->Self().InstanceId()] = bot->Self().Position();
    }
    for (const auto& player : engine::FindAll<kx_PlayerNetwork>()) {
        if (!player->View().IsMine()) positions[player->Self().InstanceId()] = player->Self().Position();
    }
    return positions;
}

Figures Guest(const std::string& server, const std::filesystem::path& data) {
    Game game(server, "Bravo", data);
    kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), Team::Team2);
    // The host may not have opened the room yet: ask again after each refusal.
    struct Doorbell : online::Callbacks {
        Doorbell() { Network::AddCallbackTarget(*this); }
        ~Doorbell() override { Network::RemoveCallbackTarget(*this); }
        void OnJoinRoomFailed(online::RoomError, const std::string&) override { refused = true; }
        bool refused = true;
    } doorbell;
    const bool joined = game.StepUntil([&] {
        if (std::exchange(doorbell.refused, false)) {
            game.StepFor(RetrySeconds);
            Network::JoinRoom("Bench");
        }
        return Network::InRoom();
    });
    if (!joined || !game.EnterMatch()) return {};
    game.StepFor(SettleSeconds);

    Figures figures;
    std::vector<double> jumps;
    std::map<int, Vector3> last = RemotePositions();
    // Every soldier seen, respawned ones included: each is measured from its first drawn frame.
    std::set<int> seen;
    const online::Traffic before = Network::TrafficTotals();
    const auto start = Clock::now();
    while (Seconds(Clock::now() - start).count() < MeasuredSeconds) {
        game.Step();
        const std::map<int, Vector3> now = RemotePositions();
        for (const auto& [id, position] : now) {
            seen.insert(id);
            const auto previous = last.find(id);
            if (previous == last.end()) continue;
            const float jump = engine::Distance(previous->second, position);
            if (jump < TeleportMeters) jumps.push_back(jump);
        }
        last = now;
    }
    const double seconds = Seconds(Clock::now() - start).count();
    const online::Traffic after = Network::TrafficTotals();
    figures.bytesPerSecond = static_cast<double>(after.bytesIn - before.bytesIn) / seconds;
    figures.messagesPerSecond = static_cast<double>(after.messagesIn - before.messagesIn) / seconds;
    figures.remotes = static_cast<int>(seen.size());
    if (!jumps.empty()) {
        std::ranges::sort(jumps);
        figures.jumpMaxMeters = jumps.back();
        figures.jumpP99Meters = jumps[jumps.size() * 99 / 100];
    }
    figures.measured = true;
    return figures;
}

/// A host with bots and a guest, each a game of its own; the guest measures.
int Traffic() {
    const bench::ScratchFolder folder;
    const bench::ServerProcess server(folder.Path() / "server");
    if (server.Url().empty()) {
        fmt::print(stderr, "korvane-server did not start\n");
        return 1;
    }
    const pid_t host = fork();
    if (host == 0) {
        Host(server.Url(), folder.Path() / "host");
        _exit(0);
    }
    const Figures figures = bench::Apart([&] { return Guest(server.Url(), folder.Path() / "guest"); });
    kill(host, SIGTERM);
    waitpid(host, nullptr, 0);
    if (!figures.measured || figures.remotes == 0) {
        fmt::print(stderr, "the second player did not get into the match\n");
        return 1;
    }
    bench::Print("down_bytes_per_s", figures.bytesPerSecond);
    bench::Print("down_messages_per_s", figures.messagesPerSecond);
    bench::Print("remote_soldiers", figures.remotes);
    bench::Print("remote_step_p99_m", figures.jumpP99Meters);
    bench::Print("remote_step_max_m", figures.jumpMaxMeters);
    return 0;
}

const bool registered = bench::Register("traffic", &Traffic);

}  // namespace
