/*
 * Sets the default options, lets the command line override them, prepares signals and the log, and
 * then runs a world until it quits. An exception on the way ends in exit code 1.
 */
#include "engine/app/run.h"

#include <csignal>

#include "engine/app/command_line.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/scene/world.h"

namespace engine {

int RunGame(int argc, char** argv, void (*start)()) {
    Options() = {.window = true, .sound = true, .stepped = false, .fitToDisplay = true};
    if (const auto exitCode = ParseCommandLine(argc, argv, Options())) return *exitCode;
    // Writing to a closed connection then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Quit(); });
    try {
        Log::SetConsoleLevel(Log::Level::Warning);
        Log::OpenFile(Folders::Cache() / "korvane.log");
        World world;
        start();
        world.RunUntilQuit();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "korvane: {}\n", failure.what());
        return 1;
    }
    return 0;
}

}  // namespace engine
