#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

#include "bench/bench.h"
#include "bench/bot_match.h"
#include "game/bots/ai_manager.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"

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
    const bench::ScratchFolder folder;
    engine::Options() = {.dataFolder = folder.Path(), .assetFolders = {engine::InstallFolder() / "assets"}, .seed = 7};
    engine::World world;
    kx_GameData::Instance()->offlineMode = true;
    kx_RealtimeNetwork::Ensure();
    Network::SetNickName("Alpha");
    OfflineState::SwitchClient();
    engine::LoadScene(bench::CreateBotMatch(places));
    for (int frame = 0; frame < WarmUpFrames; ++frame) world.Step(FrameSeconds);

    std::vector<double> spent;
    spent.reserve(Frames);
    for (int frame = 0; frame < Frames; ++frame) {
        const double start = ThreadMilliseconds();
        world.Step(FrameSeconds);
        spent.push_back(ThreadMilliseconds() - start);
    }
    Figures figures;
    figures.bots = kx_AIMananger::Instance()->BotsStatistics.Count();
    figures.meanMs = std::accumulate(spent.begin(), spent.end(), 0.0) / Frames;
    std::ranges::sort(spent);
    figures.p99Ms = spent[static_cast<std::size_t>(Frames * 0.99)];
    return figures;
}

/// The quickest of a few matches of each size, since other work on the machine can only slow one down. The sizes take
/// turns, so that such work weighs on both alike.
std::pair<Figures, Figures> PlayQuickest(int fewer, int more) {
    constexpr int Tries = 3;
    std::pair<Figures, Figures> quickest;
    for (int round = 0; round < Tries; ++round) {
        for (auto [places, best] : {std::pair(fewer, &quickest.first), std::pair(more, &quickest.second)}) {
            const Figures figures = bench::Apart([&] { return PlayMatch(places); });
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
