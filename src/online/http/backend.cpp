/*
 * Tells where the game's server is and starts it on demand when it belongs on this computer.
 * EnsureRunning first asks whether a server answers; if none does, it spawns one and polls until
 * an answer comes or the deadline passes. Transfer calls it for URLs that are mere paths, so it
 * runs on whichever thread performs the transfer.
 */
#include "online/http/backend.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/options.h"
#include "engine/platform/files.h"
#include "online/http/transfer.h"
#include "wire/server_info.h"
#include "wire/server_lease.h"

namespace online {
namespace {

using namespace std::chrono_literals;

constexpr auto kStartTimeout = 10s;
/// A server that exits at once may have lost the port to another game's, which then needs a moment to answer.
constexpr auto kGraceAfterExit = 1s;
constexpr auto kRetryInterval = 25ms;

bool Answers() {
    // The whole URL matters: a bare path would make Perform call EnsureRunning again, which
    // already holds its mutex here.
    return Transfer{Backend::Url() + std::string(wire::kServerInfoPath), {.timeoutSeconds = 2}}.Perform().Ok();
}

/// The process id, or 0. The server gets a session of its own so that it can outlive this game for another's sake.
pid_t SpawnServer() {
    const std::string program = engine::ProgramFolder() / "korvane-server";
    const std::string data = engine::Folders::Data() / "server";
    const std::string log = engine::Folders::Data() / "server.log";
    const char* const arguments[] = {program.c_str(), "--data", data.c_str(), "--stop-with-last-game", nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Emptied at each start, so the log holds the output of the latest attempt only.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order they were added, so standard error joins the log that has just
    // been opened. The next one closes descriptors from 3 up, so the server does not hold on to
    // the game's files and sockets.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t process = 0;
    const int failure =
        posix_spawn(&process, program.c_str(), &actions, &attributes, const_cast<char* const*>(arguments), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failure == 0 ? process : 0;
}

}  // namespace

std::string Backend::Url() {
    if (IsLocal()) return fmt::format("http://127.0.0.1:{}", wire::kDefaultHttpPort);
    std::string url = engine::Options().server;
    if (url.find("://") == std::string::npos) {
        // "box" gets the default port, while "box:81" and "box/game" stay without an addition.
        // Trailing slashes go because callers append paths that start with one.
        url = "http://" + url +
              (url.find_first_of(":/") == std::string::npos ? fmt::format(":{}", wire::kDefaultHttpPort) : "");
    }
    while (url.ends_with('/')) url.pop_back();
    return url;
}

bool Backend::IsLocal() {
    return engine::Options().server.empty();
}

bool Backend::EnsureRunning() {
    if (!IsLocal()) return true;
    if (engine::Options().stepped) return false;
    // When two requests come at once, the second waits here and then finds the server answering,
    // so it does not spawn another.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    wire::ServerLease::Take();
    if (Answers()) return true;

    const pid_t process = SpawnServer();
    auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (process != 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kRetryInterval);
        if (Answers()) return true;
        // An exit after 0.2 seconds moves the deadline from 10 seconds to about 1.2. This happens
        // once: the call also reaps the process, so later calls return -1.
        if (waitpid(process, nullptr, WNOHANG) == process)
            deadline = std::chrono::steady_clock::now() + kGraceAfterExit;
    }
    engine::Log::Warning("The server on this computer could not be started; see server.log in the data folder.");
    return false;
}

}  // namespace online
