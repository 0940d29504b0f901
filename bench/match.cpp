#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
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

/// The processor time of this thread, so that other work on the machine does not count.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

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
    std::string folder = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return {};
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
            const double start = ThreadMilliseconds();
            world.Step(FrameSeconds);
            spent.push_back(ThreadMilliseconds() - start);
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

/// The quickest of a few matches of each size, since other work on the machine can only slow one down. The sizes take
/// turns, so that such work weighs on both alike.
std::pair<Figures, Figures> PlayQuickest(int fewer, int more) {
    constexpr int Tries = 3;
    std::pair<Figures, Figures> quickest;
    for (int round = 0; round < Tries; ++round) {
        for (auto [places, best] : {std::pair(fewer, &quickest.first), std::pair(more, &quickest.second)}) {
            const Figures figures = PlayMatchApart(places);
            if (round == 0 || figures.meanMs < best->meanMs) *best = figures;
        }
    }
    return quickest;
}

int Match() {
    const auto [nine, many] = PlayQuickest(10, 32);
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
