#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "bench/bench.h"
#include "game/bots/ai_manager.h"
#include "game/core/match/game_manager.h"
#include "game/core/network/extensions.h"
#include "game/core/network/realtime_network.h"
#include "game/core/network/room_properties.h"
#include "game/core/settings/game_data.h"

namespace {

using online::Network;

struct Figures {
    double meanMs = 0, p99Ms = 0;
    int bots = 0;
};

/// A team deathmatch on the first map without a window: the local player, who stands still, and bots in every other
/// place. Only the frames after the warm-up are timed.
Figures PlayMatch(int places) {
    constexpr double FrameSeconds = 1.0 / 60;
    constexpr int WarmUpFrames = 300, Frames = 3600;
    const auto root = engine::InstallFolder();
    char folder[] = "/tmp/korvane-bench-XXXXXX";
    if (!mkdtemp(folder)) return {};
    engine::Options() = {.dataFolder = folder, .assetFolders = {root / "assets"}, .seed = 7};
    Figures figures;
    {
        engine::World world;
        const auto data = kx_GameData::Instance();
        data->offlineMode = true;
        kx_RealtimeNetwork::Ensure();
        Network::SetNickName("Alpha");
        Network::SetOfflineMode(true);
        RoomProperties room;
        room.sceneName = data->AllScenes[0].RealSceneName;
        room.mapName = data->AllScenes[0].ShowName;
        room.withBots = true;
        room.maxPlayers = places;
        room.gameMode = GameMode::TDM;
        room.time = RoomProperties::UnlimitedTime;
        room.goal = 100000;
        Network::CreateRoom("Bench", room.ToRoomOptions());
        kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), Team::Team1);
        engine::LoadScene(room.sceneName);
        for (int frame = 0; frame < WarmUpFrames; ++frame) world.Step(FrameSeconds);

        std::vector<double> spent;
        spent.reserve(Frames);
        for (int frame = 0; frame < Frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            world.Step(FrameSeconds);
            spent.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        figures.bots = kx_AIMananger::Instance()->BotsStatistics.Count();
        figures.meanMs = std::accumulate(spent.begin(), spent.end(), 0.0) / Frames;
        std::ranges::sort(spent);
        figures.p99Ms = spent[static_cast<std::size_t>(Frames * 0.99)];
    }
    std::filesystem::remove_all(folder);
    return figures;
}

/// The game keeps state in statics, so each match has a process of its own.
Figures PlayMatchApart(int places) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Figures figures = PlayMatch(places);
        const bool written = write(channel[1], &figures, sizeof figures) == sizeof figures;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    Figures figures;
    const bool read = ::read(channel[0], &figures, sizeof figures) == sizeof figures;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read ? figures : Figures{};
}

int Match() {
    const Figures nine = PlayMatchApart(10);
    const Figures many = PlayMatchApart(32);
    if (nine.bots != 9 || many.bots != 31) {
        fmt::print(stderr, "the matches had {} and {} bots instead of 9 and 31\n", nine.bots, many.bots);
        return 1;
    }
    bench::Print("frame_mean_ms", nine.meanMs);
    bench::Print("frame_p99_ms", nine.p99Ms);
    bench::Print("frame_mean_31_bots_ms", many.meanMs);
    bench::Print("growth_31_bots", many.meanMs / nine.meanMs);
    return 0;
}

const bool registered = bench::Register("match", &Match);

}  // namespace
