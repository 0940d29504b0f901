#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The one log of every program: lines on standard error, from any thread, and a copy in a file if asked for.
/// Control characters are blanked, so that a name from outside cannot forge a line.
namespace base::Log {

enum class Level { Info, Warning, Error };

/// Who wrote a line. A test may host the server in its own process, and each side's errors are checked on their own:
/// the program's are kept for `TakeErrors`, the server's reach the listeners.
enum class Part { Program, Server };

void Write(Level level, std::string_view message, Part part = Part::Program);
void WriteFormatted(Level level, Part part, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, Part::Program, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, Part::Program, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, Part::Program, format, fmt::make_format_args(args...));
}

/// Copies the log into a file from now on.
void OpenFile(const std::filesystem::path& file);
/// Messages below this level stay off standard error.
void SetConsoleLevel(Level level);
/// Lines on standard error carry the date as well as the time, for a program that runs for days.
void DateConsoleLines();

/// The program's first errors and warnings logged since the last Take.
std::vector<std::string> Errors();
std::vector<std::string> TakeErrors();
std::vector<std::string> TakeWarnings();

/// Hears each error line of one part as well, for as long as it lives, whichever thread writes the line. Lines reach
/// listeners one at a time, and none after its destructor has returned.
class ErrorListener {
public:
    ErrorListener(Part part, std::function<void(const std::string&)> hear);
    ~ErrorListener();
    ErrorListener(const ErrorListener&) = delete;
    ErrorListener& operator=(const ErrorListener&) = delete;

    Part Of() const { return part_; }
    void Hear(const std::string& line) const { hear_(line); }

private:
    Part part_;
    std::function<void(const std::string&)> hear_;
};

}  // namespace base::Log

/// The server's lines.
namespace base::ServerLog {

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Log::WriteFormatted(Log::Level::Info, Log::Part::Server, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Log::WriteFormatted(Log::Level::Warning, Log::Part::Server, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Log::WriteFormatted(Log::Level::Error, Log::Part::Server, format, fmt::make_format_args(args...));
}

}  // namespace base::ServerLog
