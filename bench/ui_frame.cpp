#include <chrono>

#include "bench/bench.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/ui/drawing/draw_system.h"
#include "engine/ui/rect_transform.h"

namespace {

using namespace engine;

template <class Work>
double MicrosecondsFor(Work work) {
    constexpr int Rounds = 2000;
    work();
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < Rounds; ++round) work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / Rounds;
}

/// A screen full of widgets: a frame without a window, and filling the draw list when nothing or much has changed.
int UiFrame() {
    Options().assetFolders = {InstallFolder() / "assets", InstallFolder() / "tests/assets"};
    World world;
    RectTransform& controls = RectTransform::Of(*Instantiate(FindTemplate("widget_panel"))->Find("Controls"));

    bench::Print("windowless_frame_us", MicrosecondsFor([&] { world.Step(1.0 / 60.0); }));
    bench::Print("unchanged_draw_us", MicrosecondsFor(ui::FillDrawLists));
    bench::Print("moving_draw_us", MicrosecondsFor([&] {
                     controls.position.x = 1.0f - controls.position.x;
                     ui::FillDrawLists();
                 }));
    bench::Print("draws", DrawList::OnScreen().Batches().size());
    bench::Print("vertices", DrawList::OnScreen().Vertices().size());
    return 0;
}

const bool registered = bench::Register("ui_frame", &UiFrame);

}  // namespace
