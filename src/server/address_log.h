#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include "base/log.h"

namespace server {

/// Logs a refusal or a limit hit as a warning, at most once a minute for each address and topic, so that an operator
/// sees an attack without the attack filling the log. Any thread may use it.
class AddressLog {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kQuietTime = std::chrono::minutes(1);

    /// The line is made only when it is written.
    template <class... Args>
    void Warning(const std::string& address, std::string_view topic, fmt::format_string<Args...> format,
                 Args&&... args) {
        if (ShouldWrite(address, topic)) base::ServerLog::Warning(format, std::forward<Args>(args)...);
    }

    /// True at most once a minute for each address and topic.
    bool ShouldWrite(const std::string& address, std::string_view topic);

private:
    std::mutex mutex_;
    std::map<std::string, Clock::time_point, std::less<>> lastWritten_;
};

}  // namespace server
