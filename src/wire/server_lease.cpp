/*
 * Holds a shared lock on a per-user file, and tests for holders by trying an exclusive one.
 */
#include "wire/server_lease.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace wire::ServerLease {
namespace {

int OpenLockFile() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string path = fmt::format("{}/korvane-{}.lease", runtime && *runtime ? runtime : P_tmpdir, getuid());
    return open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
}

}  // namespace

void Take() {
    // Static, so the descriptor and its lock last as long as the process, however often this is
    // called.
    static const int file = OpenLockFile();
    flock(file, LOCK_SH);
}

bool IsHeldByAnyone() {
    const int file = OpenLockFile();
    // When in doubt, the server stays.
    if (file < 0) return true;
    // Any shared lock makes this fail at once, even one that this process took itself.
    const bool held = flock(file, LOCK_EX | LOCK_NB) != 0;
    close(file);
    return held;
}

}  // namespace wire::ServerLease
