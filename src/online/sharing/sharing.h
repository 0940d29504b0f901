#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace online {

struct PackageProfile {
    int id = 0;
    /// The current one.
    int build = 0;
    std::string name;
};

/// Downloads shared levels and model packs from the game's server and installs them. Callbacks come on the main thread,
/// and not at all once their owner is gone.
class Sharing {
public:
    using Failure = std::function<void(const std::string& error)>;

    Sharing() = delete;

    static void GetProfile(int id, const engine::Entity& owner, std::function<void(const PackageProfile&)> success,
                           Failure failure);
    /// Installs the package's current build unless it is there. A failure leaves an earlier install whole.
    static void DownloadOrUpdate(int id, const engine::Entity& owner,
                                 std::function<void(const PackageProfile&)> success, Failure failure);
    /// Tries each in turn, then tells whether all are installed.
    static void DownloadOrUpdateAll(std::vector<int> ids, const engine::Entity& owner, std::function<void(bool)> done);

    /// One for each installed package, named id, "_", build; sorted.
    static std::vector<std::filesystem::path> InstalledFolders();
    static std::filesystem::path InstallFolder(int id, int build);
};

}  // namespace online
