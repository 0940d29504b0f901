/*
 * Writes lines to one spdlog logger on standard error and repeats the error lines to the
 * registered listeners. Both the logger and the list are built on first use, so other static
 * objects may log while they are being constructed. One mutex guards the list and stays locked
 * while listeners are called.
 */
#include "server/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "server/server.h"

namespace server {
namespace {

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("server", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%Y-%m-%d %H:%M:%S %l: %v");
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return logger;
}

struct Listeners {
    std::mutex mutex;
    std::vector<const std::function<void(const std::string&)>*> all;
};

Listeners& ErrorListeners() {
    static Listeners listeners;
    return listeners;
}

}  // namespace

void SetVerboseLog(bool verbose) {
    Logger().set_level(verbose ? spdlog::level::info : spdlog::level::warn);
}

void Log::Write(Level level, std::string message) {
    // Indexed by `Level`, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // The unsigned type matters: as negative chars, the bytes of UTF-8 letters would be blanked
    // too.
    std::ranges::replace_if(
        message, [](unsigned char c) { return c < ' '; }, ' ');
    Logger().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(message));
    if (level != Level::Error) return;
    Listeners& listeners = ErrorListeners();
    const std::lock_guard lock(listeners.mutex);
    // A listener must not log an error, nor create or destroy a listener, because this thread
    // already holds the mutex.
    for (const auto* hear : listeners.all) (*hear)(message);
}

Log::ErrorListener::ErrorListener(std::function<void(const std::string&)> hear) : hear_(std::move(hear)) {
    Listeners& listeners = ErrorListeners();
    const std::lock_guard lock(listeners.mutex);
    listeners.all.push_back(&hear_);
}

Log::ErrorListener::~ErrorListener() {
    Listeners& listeners = ErrorListeners();
    // Waits for a `Write` that is still calling listeners, so `hear_` is not destroyed in use.
    const std::lock_guard lock(listeners.mutex);
    std::erase(listeners.all, &hear_);
}

}  // namespace server
