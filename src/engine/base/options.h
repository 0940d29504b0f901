#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// How this run was started. Set before the World is made; the defaults suit tests.
struct RunOptions {
    bool window = false;
    bool sound = false;
    bool touch = false;
    /// Time comes from whoever steps the World, not from the machine's clock.
    bool stepped = true;
    int width = 1280;
    int height = 720;
    /// The size is only the one wanted: a window that would not fit the display opens smaller.
    bool fitToDisplay = false;
    std::string title = "Korvane";
    /// Empty: the user's XDG folders.
    std::filesystem::path dataFolder;
    /// Searched in order; a later folder adds to the earlier ones.
    std::vector<std::filesystem::path> assetFolders;
    /// The server's URL. Empty: the one on this computer.
    std::string server;
    std::optional<std::uint32_t> seed;
};

RunOptions& Options();

/// The folder of the running program.
std::filesystem::path ProgramFolder();
/// The nearest folder above the program that holds `assets`.
std::filesystem::path InstallFolder();

}  // namespace engine
