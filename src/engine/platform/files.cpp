#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/options.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* FolderName = "korvane";

fs::path XdgFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / FolderName;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / FolderName;
}

fs::path UserFolder(const char* underDataOption, const char* variable, const char* underHome) {
    const fs::path root = Options().dataFolder;
    const fs::path folder = root.empty() ? XdgFolder(variable, underHome) : root / underDataOption;
    std::error_code ignored;  // Whoever writes there reports the failure.
    fs::create_directories(folder, ignored);
    return folder;
}

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    return fdatasync(file) == 0;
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
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool WriteFile(const fs::path& path, std::string_view content, FileAccess access) {
    std::error_code ignored;  // A missing folder shows when the file is opened.
    fs::create_directories(path.parent_path(), ignored);

    const std::string temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
    unlink(temporary.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    const bool written = file >= 0 && WriteAll(file, content);
    const bool closed = file >= 0 && close(file) == 0;
    if (written && closed && rename(temporary.c_str(), path.c_str()) == 0) return true;

    Log::Warning("Cannot write {}: {}", path.string(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
}

void SetFileAside(const fs::path& path) {
    std::error_code error;
    std::string aside = path.string() + ".corrupt";
    for (int number = 1; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.corrupt.{}", path.string(), number);
    }
    fs::rename(path, aside, error);
    Log::Warning("{} is damaged; {}", path.string(), error ? error.message() : "it was set aside as " + aside);
}

}  // namespace engine
