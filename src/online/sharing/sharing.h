#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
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

/// What one install may write to disk, shared by a package and all its dependencies, so that no package can make the
/// game fill the disk however many it names.
struct InstallBudget {
    static constexpr std::uint64_t kMaxBytes = 1ull << 30;
    /// A package and what it names.
    static constexpr std::size_t kMaxPackages = 32;

    std::atomic<std::uint64_t> bytesLeft = kMaxBytes;
    std::atomic<std::size_t> packagesLeft = kMaxPackages;
};

/// Downloads shared levels and model packs from the game's server and installs them. Callbacks come on the main thread,
/// and not at all once their owner is gone.
class Sharing {
public:
    using Failure = std::function<void(const std::string& error)>;

    Sharing() = delete;

    static void GetProfile(int id, const engine::Entity& owner, std::function<void(const PackageProfile&)> success,
                           Failure failure);
    /// Installs the package's current build unless it is there. A failure leaves an earlier install whole. What it
    /// unpacks comes out of the budget, a new one if none is given.
    static void DownloadOrUpdate(int id, const engine::Entity& owner,
                                 std::function<void(const PackageProfile&)> success, Failure failure,
                                 std::shared_ptr<InstallBudget> budget = {});
    /// Tries each in turn, then tells whether all are installed. Pass the budget of the package that named them.
    static void DownloadOrUpdateAll(std::vector<int> ids, const engine::Entity& owner, std::function<void(bool)> done,
                                    std::shared_ptr<InstallBudget> budget = {});

    /// One for each installed package, named id, "_", build; sorted.
    static std::vector<std::filesystem::path> InstalledFolders();
    static std::filesystem::path InstallFolder(int id, int build);
};

}  // namespace online
