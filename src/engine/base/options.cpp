/*
 * Holds the run's single set of options and finds the program's folders through Linux's /proc.
 */
#include "engine/base/options.h"

namespace engine {

RunOptions& Options() {
    static RunOptions options;
    return options;
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path InstallFolder() {
    // The walk ends at the root, which has no relative path; then the working directory is the
    // answer.
    for (auto folder = ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets" / "settings")) return folder;
    }
    return std::filesystem::current_path();
}

}  // namespace engine
