#include <csignal>
#include <iostream>
#include <thread>

#include "engine/app/command_line.h"
#include "game/start.h"
#include "online/http/transfer.h"
#include "tests/pilot/pilot.h"

namespace pilot {
namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

engine::World* world = nullptr;
/// A journey owns the clock: it sends an empty line for each frame and gets one back when the frame is over. A
/// command that needs a frame asks for it with the line "step".
bool lockstep = false;

std::map<std::string, Command, std::less<>>& Commands() {
    static std::map<std::string, Command, std::less<>> commands;
    return commands;
}

void RunFrame() {
    const auto start = std::chrono::steady_clock::now();
    world->Step(FrameSeconds);
    if (lockstep) std::cout << std::endl;
    // A server that nobody steps lives on the machine's clock.
    if (!lockstep && !engine::Options().server.empty())
        std::this_thread::sleep_until(start + std::chrono::duration<double>(FrameSeconds));
}

Answer Execute(const std::string& line) {
    try {
        const Node request = engine::ParseJson(line);
        const auto command = Commands().find(request["do"].AsString());
        if (command == Commands().end()) throw std::runtime_error("unknown command");
        Answer answer = command->second(request);
        answer.insert(answer.begin(), {"ok", engine::Write(true)});
        return answer;
    } catch (const std::exception& failure) {
        return {{"ok", engine::Write(false)}, {"error", Node::Scalar(failure.what())}};
    }
}

void Serve() {
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty()) {
            std::cout << engine::WriteJson(Node::Map(Execute(line))) << std::endl;
        } else if (lockstep) {
            RunFrame();
        }
    }
}

}  // namespace

bool Register(std::string_view name, Command command) {
    return Commands().emplace(name, command).second;
}

void Step(int frames) {
    for (std::string line; frames > 0; --frames) {
        if (lockstep && !(std::cout << "step" << std::endl && std::getline(std::cin, line)))
            throw std::runtime_error("the journey is over");
        RunFrame();
    }
}

bool StepUntil(const std::function<bool()>& condition, float seconds) {
    for (double left = seconds; left > 0 && !condition(); left -= FrameSeconds) Step();
    return condition();
}

}  // namespace pilot

int main(int argc, char** argv) {
    engine::RunOptions& options = engine::Options();
    bool empty = false;
    const std::vector<engine::ExtraFlag> flags = {
        {"--window", "Open a window, for screenshots", &options.window},
        {"--lockstep", "Let a journey run the clock", &pilot::lockstep},
        {"--empty", "Start without a scene", &empty},
        {"--source-address", "Send web requests from this local address", &online::SourceAddress()}};
    if (const auto exitCode = engine::ParseCommandLine(argc, argv, options, flags)) return *exitCode;
    options.assetFolders.push_back(engine::InstallFolder() / "tests/assets");
    std::signal(SIGPIPE, SIG_IGN);
    Log::SetConsoleLevel(Log::Level::Warning);
    try {
        engine::World world;
        pilot::world = &world;
        engine::SetShouldDraw(false);
        if (!empty) StartGame();
        pilot::Serve();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "korvane-pilot: {}\n", failure.what());
        return 1;
    }
    return 0;
}
