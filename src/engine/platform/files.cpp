/*
 * Finds the user's folders, and reads, writes and sets aside files, reporting failure by return
 * value or log.
 */
#include "engine/platform/files.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/options.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* FolderName = "korvane";

fs::path XdgFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    // A relative path in the variable is ignored, as the XDG rules ask. With XDG_DATA_HOME=/srv/d
    // the result is /srv/d/korvane.
    if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / FolderName;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / FolderName;
}

fs::path UserFolder(const char* underDataOption, const char* variable, const char* underHome) {
    const fs::path root = Options().dataFolder;
    // Under the data option the game's name is not added: /tmp/run gives /tmp/run/data.
    const fs::path folder = root.empty() ? XdgFolder(variable, underHome) : root / underDataOption;
    std::error_code ignored;  // Whoever writes there reports the failure.
    fs::create_directories(folder, ignored);
    return folder;
}

}  // namespace

fs::path Folders::Data() {
    return UserFolder("data", "XDG_DATA_HOME", ".local/share");
}

fs::path Folders::Config() {
    return UserFolder("config", "XDG_CONFIG_HOME", ".config");
}

fs::path Folders::Cache() {
    return UserFolder("cache", "XDG_CACHE_HOME", ".cache");
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    // Folders and missing paths end here, without an exception. An empty file gives an empty
    // string, not none.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool WriteFile(const fs::path& path, std::string_view content, FileAccess access) {
    try {
        base::WriteFileAtomically(path, content, access);
        return true;
    } catch (const std::runtime_error& failure) {
        // Filesystem errors derive from runtime_error, so they are caught here too.
        Log::Warning("{}", failure.what());
        return false;
    }
}

void SetFileAside(const fs::path& path) {
    std::error_code error;
    std::string aside = path.string() + ".corrupt";
    // If the check itself fails it returns false, which ends the loop and leaves the rename to
    // report the trouble.
    for (int number = 1; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.corrupt.{}", path.string(), number);
    }
    fs::rename(path, aside, error);
    Log::Warning("{} is damaged; {}", path.string(), error ? error.message() : "it was set aside as " + aside);
}

}  // namespace engine
