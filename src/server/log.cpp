#include "server/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>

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

}  // namespace

void SetVerboseLog(bool verbose) {
    Logger().set_level(verbose ? spdlog::level::info : spdlog::level::warn);
}

void Log::Write(Level level, std::string message) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    std::ranges::replace_if(
        message, [](unsigned char c) { return c < ' '; }, ' ');
    Logger().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(message));
}

}  // namespace server
