/*
 * Blanks the control characters of each line and hands it to one logger under a mutex, then passes
 * errors to the listeners of the same part under a second mutex. The program's warnings and errors
 * are also kept in two capped lists, which callers copy or take. All functions work on one shared
 * state, made on first use. Its console sink is the first in the logger's list and a file sink
 * goes behind it, which the console functions rely on.
 */
#include "base/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace base::Log {
namespace {

// The cap of each list. A full list keeps its oldest lines; later ones are still written and, if
// errors, still heard.
constexpr std::size_t MostKept = 200;
constexpr const char* Pattern = "%H:%M:%S.%e %l: %v";
constexpr const char* DatedPattern = "%Y-%m-%d %H:%M:%S %l: %v";

struct State {
    State() { logger.set_pattern(Pattern); }

    std::mutex mutex;
    // The `_st` sinks do no locking of their own, so `mutex` must be held for each use of the
    // logger.
    spdlog::logger logger{"korvane", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<std::string> errors, warnings;

    // Apart from the lines, so that a listener may be added or removed while a line is being written.
    std::mutex listenersMutex;
    std::vector<const ErrorListener*> listeners;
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

void Write(Level level, std::string_view message, Part part) {
    std::string line(message);
    // Compared as unsigned: as a signed char, each byte of a UTF-8 letter beyond ASCII would be
    // negative and be blanked too.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    State& state = Shared();
    {
        const std::lock_guard lock(state.mutex);
        state.logger.log(Convert(level), spdlog::string_view_t(line));
        auto& kept = level == Level::Error ? state.errors : state.warnings;
        if (part == Part::Program && level != Level::Info && kept.size() < MostKept) kept.push_back(line);
    }
    if (level != Level::Error) return;
    // Held during the calls, so a listener's destructor waits for a running `hear_`. The mutex is
    // not recursive: `hear_` must not log an error or create or destroy a listener.
    const std::lock_guard lock(state.listenersMutex);
    for (const ErrorListener* listener : state.listeners) {
        if (listener->Of() == part) listener->Hear(line);
    }
}

void WriteFormatted(Level level, Part part, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args), part);
}

void OpenFile(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string(), true);
        // The pattern set in State reached only the sinks present then, so a new sink needs its
        // own.
        sink->set_pattern(Pattern);
        const std::lock_guard lock(Shared().mutex);
        Shared().logger.sinks().push_back(sink);
        Shared().logger.flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& failure) {
        Warning("No log file: {}", failure.what());
    }
}

void SetConsoleLevel(Level level) {
    const std::lock_guard lock(Shared().mutex);
    Shared().logger.sinks().front()->set_level(Convert(level));
}

void DateConsoleLines() {
    const std::lock_guard lock(Shared().mutex);
    Shared().logger.sinks().front()->set_pattern(DatedPattern);
}

std::vector<std::string> Errors() {
    const std::lock_guard lock(Shared().mutex);
    return Shared().errors;
}

std::vector<std::string> TakeErrors() {
    const std::lock_guard lock(Shared().mutex);
    return std::exchange(Shared().errors, {});
}

std::vector<std::string> TakeWarnings() {
    const std::lock_guard lock(Shared().mutex);
    return std::exchange(Shared().warnings, {});
}

ErrorListener::ErrorListener(Part part, std::function<void(const std::string&)> hear)
    : part_(part), hear_(std::move(hear)) {
    const std::lock_guard lock(Shared().listenersMutex);
    Shared().listeners.push_back(this);
}

ErrorListener::~ErrorListener() {
    const std::lock_guard lock(Shared().listenersMutex);
    std::erase(Shared().listeners, this);
}

}  // namespace base::Log
