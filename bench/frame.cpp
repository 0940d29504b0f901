// korvane-bench frame: the game as a player on a machine without a GPU gets it, in a window, from start to play.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <vector>

#include "bench/bench.h"
#include "bench/bot_match.h"
#include "bench/menu.h"
#include "engine/input/input_queue.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame_pacer.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"
#include "game/match/manager/game_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using online::Network;

constexpr int Places = 10;
constexpr double PlaySeconds = 20;
/// At the default sensitivity, one turn in the time that is measured.
constexpr double TurnPixelsPerSecond = 120;
constexpr double LoadPatienceSeconds = 60;

/// What all threads of this process, the rasteriser's among them, have spent.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Figures {
    double firstFrameSeconds = 0, spawnSeconds = 0, meanMs = 0, maxMs = 0, p99Ms = 0, cpuMs = 0, cores = 0, rssMb = 0;
    int draws = 0, triangles = 0;
    int frames = 0, quality = 0;
    bool shadows = false;
    bool reached = false;
};

/// One run of the game as the player would start it, at 1280x720 and at the clock's pace. `quality` is the level that
/// the player chose, or -1 for what a first run picks. The first frame of the match shows the map from above; the
/// player spawns into it a moment later, and his frames are the ones timed.
Figures Play(int quality) {
    const auto started = Clock::now();
    // A first run finds none of the rasteriser's programs compiled on the disk.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    const bench::ScratchFolder folder;
    engine::Options() = {.window = true,
                         .stepped = false,
                         .width = 1280,
                         .height = 720,
                         .dataFolder = folder.Path(),
                         .assetFolders = {engine::InstallFolder() / "assets"},
                         .seed = 7};
    Log::SetConsoleLevel(Log::Level::Warning);
    engine::World world;
    if (quality >= 0) kx_GameData::StoreQualityLevel(quality);
    kx_GameData::Instance()->offlineMode = true;
    kx_RealtimeNetwork::Ensure();
    Network::SetNickName("Alpha");
    OfflineState::SwitchClient();
    const std::string map = bench::CreateBotMatch(Places);
    engine::LoadScene(map);

    // Frames are stepped by the time that they really took, as the game's own loop does.
    Figures figures;
    auto previous = started;
    const auto Frame = [&] {
        const auto start = Clock::now();
        world.Step(Seconds(start - previous).count());
        previous = start;
        return Seconds(Clock::now() - start).count();
    };
    const auto elapsed = [&] { return Seconds(Clock::now() - started).count(); };
    std::vector<double> spent;
    double processorBefore = 0;
    while (elapsed() < LoadPatienceSeconds) {
        // A step that begins with the match's scene in place draws it.
        const bool matchLoaded = engine::SceneName() == map && kx_GameManager::Instance();
        processorBefore = ProcessorMilliseconds();
        const double took = Frame();
        if (matchLoaded && figures.firstFrameSeconds == 0) figures.firstFrameSeconds = elapsed();
        // The frame in which the local player first stands on the map is the first that he plays.
        if (matchLoaded && kx_GameManager::Joined) {
            figures.reached = true;
            spent.push_back(took * 1000);
            break;
        }
    }
    figures.spawnSeconds = elapsed();
    figures.quality = engine::Graphics::QualityLevel();
    figures.shadows = engine::Graphics::Settings().shadows != engine::ShadowType::None;
    if (!figures.reached) return figures;

    // The player looks slowly round, so that the timed frames show every side of the spawn and not one lucky view.
    // Between frames the game's own pacing waits, which the frame times leave out and the cores take in.
    auto turned = Clock::now();
    engine::FramePacer pacer;
    const auto playStart = turned;
    const double processorAtPlay = ProcessorMilliseconds();
    while (Seconds(Clock::now() - playStart).count() < PlaySeconds) {
        const auto now = Clock::now();
        engine::InputQueue::MouseMove({static_cast<float>(TurnPixelsPerSecond * Seconds(now - turned).count()), 0.0f});
        turned = now;
        spent.push_back(Frame() * 1000);
        pacer.Wait(previous, false);
    }
    figures.cpuMs = (ProcessorMilliseconds() - processorBefore) / static_cast<double>(spent.size());
    figures.cores = (ProcessorMilliseconds() - processorAtPlay) / 1000 / Seconds(Clock::now() - playStart).count();
    figures.draws = engine::Graphics::LastFrame().draws;
    figures.triangles = engine::Graphics::LastFrame().triangles;
    figures.frames = static_cast<int>(spent.size());
    figures.meanMs = std::accumulate(spent.begin(), spent.end(), 0.0) / static_cast<double>(spent.size());
    figures.maxMs = *std::ranges::max_element(spent);
    std::ranges::sort(spent);
    figures.p99Ms = spent[spent.size() * 99 / 100];
    figures.rssMb = bench::PeakResidentMegabytes();
    return figures;
}

bool Report(const std::string& prefix, int quality) {
    const Figures figures = bench::Apart([&] { return Play(quality); });
    if (!figures.reached) {
        fmt::print(stderr, "{}the match did not start within {} s\n", prefix, LoadPatienceSeconds);
        return false;
    }
    if (!figures.shadows) fmt::print(stderr, "{}the sun cast no shadows\n", prefix);
    bench::Print(prefix + "quality_level", figures.quality);
    bench::Print(prefix + "first_frame_s", figures.firstFrameSeconds);
    bench::Print(prefix + "spawn_s", figures.spawnSeconds);
    bench::Print(prefix + "frame_mean_ms", figures.meanMs);
    bench::Print(prefix + "frame_p99_ms", figures.p99Ms);
    bench::Print(prefix + "frame_max_ms", figures.maxMs);
    bench::Print(prefix + "frame_processor_ms", figures.cpuMs);
    bench::Print(prefix + "cpu_cores", figures.cores);
    bench::Print(prefix + "draws", figures.draws);
    bench::Print(prefix + "triangles", figures.triangles);
    bench::Print(prefix + "rss_mb", figures.rssMb);
    return true;
}

/// A match of one player and nine bots on the first map, drawn into a window: first at the quality that a first run
/// picks, then at the highest. Each starts in a process of its own, whose start is where `first_frame_s` counts from.
/// Then the menus, left alone.
int Frame() {
    if (!std::getenv("DISPLAY")) {
        fmt::print(stderr, "frame needs a display: run it under xvfb-run\n");
        return 1;
    }
    const bool first = Report("", -1);
    const bool highest = Report("high_", static_cast<int>(engine::Graphics::QualityNames().size()) - 1);
    const bool menus = bench::ReportMenu();
    return first && highest && menus ? 0 : 1;
}

const bool registered = bench::Register("frame", &Frame);

}  // namespace
