#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"

namespace engine {

/// The user's folders for this game: the XDG folders, or folders under `--data DIR`. Each exists once asked for.
class Folders {
public:
    /// Saved levels and whatever else must last.
    static std::filesystem::path Data();
    /// Preferences and credentials.
    static std::filesystem::path Config();
    /// Files that may be deleted between runs.
    static std::filesystem::path Cache();
};

using base::FileAccess;

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes the file whole or not at all, as base::WriteFileAtomically does. Logs a warning and returns false on failure.
bool WriteFile(const std::filesystem::path& path, std::string_view content, FileAccess access = FileAccess::Shared);

/// Renames a damaged file to a free name beside it ("name.corrupt", "name.corrupt.1", ...) and logs a warning.
void SetFileAside(const std::filesystem::path& path);

}  // namespace engine
