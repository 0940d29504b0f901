#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <type_traits>

#include "tests/support/temporary_folder.h"

/// What the measurements of whole matches share.
namespace bench {

/// A data folder of a run's own, so that it never meets another game's settings or server; removed at the end.
using ScratchFolder = support::TemporaryFolder;

/// Creates a team deathmatch on the first map, with bots in the places that players leave free, and puts the local
/// player in the first team. Offline mode must be set, or the network connected, first. Returns the map's scene, which
/// is for the caller to load once the room is joined.
std::string CreateBotMatch(int places);

/// The game keeps state in statics, so each run has a process of its own. `play` returns plain figures.
template <class Play>
auto Apart(Play play) -> decltype(play()) {
    using Figures = decltype(play());
    static_assert(std::is_trivially_copyable_v<Figures>);
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Figures figures = play();
        const bool written = write(channel[1], &figures, sizeof figures) == sizeof figures;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    Figures figures{};
    const bool read = ::read(channel[0], &figures, sizeof figures) == sizeof figures;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read ? figures : Figures{};
}

}  // namespace bench
