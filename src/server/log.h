#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The server's log: one line for each event, on standard error, from any thread.
namespace server::Log {

enum class Level { Info, Warning, Error };

/// Control characters are blanked, so that a name from outside cannot forge a line.
void Write(Level level, std::string message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears each error line as well, for as long as it lives, whichever thread writes the line. Lines reach listeners
/// one at a time, and none after its destructor has returned.
class ErrorListener {
public:
    explicit ErrorListener(std::function<void(const std::string&)> hear);
    ~ErrorListener();
    ErrorListener(const ErrorListener&) = delete;
    ErrorListener& operator=(const ErrorListener&) = delete;

private:
    std::function<void(const std::string&)> hear_;
};

}  // namespace server::Log
