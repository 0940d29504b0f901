// korvane-bench frame's menu figure: what the sign-in screen and the lobby cost while the player does nothing.
#include <cstdlib>
#include <ctime>

#include "bench/menu.h"

#include "bench/bench.h"
#include "bench/bot_match.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/accounts/login/keystile.h"
#include "game/start.h"

namespace bench {
namespace {

/// Long enough for the backdrop's scene and the screen's first animations to settle.
constexpr double SettleSeconds = 5;
constexpr double MeasuredSeconds = 60;
constexpr double LoadPatienceSeconds = 60;

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The cores that the game uses in the screen on show, over a minute of its own paced loop.
double IdleCores(engine::World& world) {
    world.RunUntilQuit(SettleSeconds);
    const double before = ProcessorSeconds();
    world.RunUntilQuit(MeasuredSeconds);
    return (ProcessorSeconds() - before) / MeasuredSeconds;
}

struct MenuFigures {
    double signInCores = -1, lobbyCores = -1;
};

/// The game as a player starts it, in its window, left alone on the sign-in screen and then in the offline lobby.
MenuFigures Idle() {
    const ScratchFolder folder;
    engine::Options() = {.window = true,
                         .stepped = false,
                         .width = 1280,
                         .height = 720,
                         .fitToDisplay = true,
                         .dataFolder = folder.Path(),
                         .assetFolders = {engine::InstallFolder() / "assets"},
                         .seed = 7};
    engine::Log::SetConsoleLevel(engine::Log::Level::Warning);
    engine::World world;
    StartGame();
    MenuFigures figures;
    figures.signInCores = IdleCores(world);
    // As PLAY OFFLINE does.
    const engine::Ref<kx_Keystile> signIn = engine::FindFirst<kx_Keystile>();
    if (!signIn) return figures;
    const std::string scene = engine::SceneName();
    signIn->LoadOffline();
    for (double waited = 0; engine::SceneName() == scene; ++waited) {
        if (waited > LoadPatienceSeconds) return figures;
        world.RunUntilQuit(1);
    }
    figures.lobbyCores = IdleCores(world);
    return figures;
}

}  // namespace

bool ReportMenu() {
    const MenuFigures figures = Apart(&Idle);
    if (figures.lobbyCores < 0) {
        fmt::print(stderr, "the lobby was not reached from the sign-in screen\n");
        return false;
    }
    Print("menu_signin_cpu_cores", figures.signInCores);
    Print("menu_lobby_cpu_cores", figures.lobbyCores);
    Print("menu_cpu_cores", std::max(figures.signInCores, figures.lobbyCores));
    return true;
}

}  // namespace bench
