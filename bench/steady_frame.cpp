#include <cstdlib>
#include <string>

#include "bench/bench.h"
#include "engine/engine.h"

namespace {

void Measure(bool window) {
    constexpr int WarmUpFrames = 300, Frames = 600;
    const auto root = engine::InstallFolder();
    engine::Options() = {.window = window, .assetFolders = {root / "assets", root / "tests/assets"}, .seed = 1};
    engine::World world;
    engine::LoadScene("TestYard");
    const bench::FrameCost cost = bench::MeasureFrames(world, WarmUpFrames, Frames);
    const std::string prefix = window ? "drawn_" : "windowless_";
    bench::Print(prefix + "frame_mean_us", cost.meanMicroseconds);
    bench::Print(prefix + "allocations_per_frame", static_cast<double>(cost.allocations) / Frames);
}

/// Plays the test yard, where physics, animation, navigation, particles and the interface all run, and prints what a
/// frame costs once the scene has settled: without a window and, when there is a display, drawn into one. The drawn
/// frame's allocations are the renderer library's own (its frame graph is rebuilt for every frame); ours make none.
int SteadyFrame() {
    Measure(false);
    if (std::getenv("DISPLAY")) Measure(true);
    return 0;
}

const bool registered = bench::Register("steady_frame", &SteadyFrame);

}  // namespace
