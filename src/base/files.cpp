#include "base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace base {
namespace {

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// Makes a rename in the folder last through a crash. The new content is in place either way, so a folder that
/// cannot be synced (some file systems refuse) fails nothing.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

[[noreturn]] void Fail(const std::filesystem::path& path, int reason) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), std::strerror(reason)));
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content, FileAccess access) {
    std::error_code ignored;  // A missing folder shows when the file is opened.
    std::filesystem::create_directories(path.parent_path(), ignored);

    // Threads and processes that write the same file at once each have their own temporary.
    static std::atomic<unsigned> made{0};
    const std::string temporary = fmt::format("{}.{}.{}.tmp", path.string(), getpid(), made++);
    unlink(temporary.c_str());  // left by a crashed process that had the same id
    const int file =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == FileAccess::OwnerOnly ? 0600 : 0666);
    if (file < 0) Fail(path, errno);
    bool done = WriteAll(file, content) && fsync(file) == 0;
    int reason = errno;
    if (close(file) != 0 && done) {
        done = false;
        reason = errno;
    }
    if (done && rename(temporary.c_str(), path.c_str()) == 0) {
        SyncFolder(path.parent_path());
        return;
    }
    if (done) reason = errno;
    unlink(temporary.c_str());
    Fail(path, reason);
}

}  // namespace base
