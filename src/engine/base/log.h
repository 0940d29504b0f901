#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The game's log. Errors are also kept in a list, which tests expect to be empty.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

/// Copies the log into a file from now on.
void OpenFile(const std::filesystem::path& file);
/// Messages below this level stay off standard error.
void SetConsoleLevel(Level level);

/// The first errors and warnings logged since the last Take.
std::vector<std::string> Errors();
std::vector<std::string> TakeErrors();
std::vector<std::string> TakeWarnings();

}  // namespace engine::Log
