/*
 * Writes log lines to stderr and, after OpenFile succeeds, to a file as well, and keeps errors and
 * warnings in memory until they are taken. Everything goes through the one State that Shared
 * returns, whose mutex guards the logger, its sinks and both lists.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace engine::Log {
namespace {

// Counts for each list separately. Once a list is full, later messages are still written but no
// longer kept.
constexpr std::size_t MostKept = 200;
constexpr const char* Pattern = "%H:%M:%S.%e %l: %v";

struct State {
    State() { logger.set_pattern(Pattern); }

    std::mutex mutex;
    // The _st sinks do no locking of their own, so the logger may only be used while `mutex` is
    // held.
    spdlog::logger logger{"korvane", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<std::string> errors, warnings;
};

// Never destroyed: static destructors may log.
State& Shared() {
    static State* state = new State;
    return *state;
}

spdlog::level::level_enum Convert(Level level) {
    if (level == Level::Error) return spdlog::level::err;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.logger.log(Convert(level), message);
    auto& kept = level == Level::Error ? state.errors : state.warnings;
    if (level != Level::Info && kept.size() < MostKept) kept.emplace_back(message);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void OpenFile(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string(), true);
        // The State constructor set the pattern only on the sinks of that moment, so a later sink
        // needs it set here.
        sink->set_pattern(Pattern);
        // The lock ends with the try block, so the handler below logs without holding it;
        // std::mutex is not recursive.
        const std::lock_guard lock(Shared().mutex);
        Shared().logger.sinks().push_back(sink);
        Shared().logger.flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& failure) {
        Warning("No log file: {}", failure.what());
    }
}

void SetConsoleLevel(Level level) {
    const std::lock_guard lock(Shared().mutex);
    // The console sink stays at the front because OpenFile only appends, so the file's level is
    // untouched.
    Shared().logger.sinks().front()->set_level(Convert(level));
}

std::vector<std::string> Errors() {
    const std::lock_guard lock(Shared().mutex);
    return Shared().errors;
}

std::vector<std::string> TakeErrors() {
    const std::lock_guard lock(Shared().mutex);
    // Emptying the list also makes room for new messages to be kept.
    return std::exchange(Shared().errors, {});
}

std::vector<std::string> TakeWarnings() {
    const std::lock_guard lock(Shared().mutex);
    return std::exchange(Shared().warnings, {});
}

}  // namespace engine::Log
