/*
 * Installs packages from a real in-process server into the test's data folder and checks what is
 * left on disk after success, refusal and an exhausted budget. Tests add or update archives
 * directly on the service, then download them through Sharing, whose callbacks arrive while
 * WaitUntil runs. The callbacks write to local variables, so each wait has to end before the
 * result is read.
 */
#include "online/sharing/sharing.h"

#include <sys/stat.h>

#include "base/archive.h"
#include "engine/platform/files.h"
#include "server/server.h"
#include "server/sharing/package_service.h"
#include "tests/support/world_test.h"

namespace {

using base::PackArchive;
using online::Sharing;

class SharedPackages : public support::WorldTest {
protected:
    SharedPackages() { engine::Options().server = service.Url(); }

    /// "installed", or the error.
    std::string Install(int id) {
        std::string outcome;
        Sharing::DownloadOrUpdate(
            id, *owner, [&](const auto&) { outcome = "installed"; },
            [&](const std::string& error) { outcome = error; });
        // If neither callback comes in time, the outcome stays empty, which is different from
        // "installed".
        WaitUntil([&] { return !outcome.empty(); });
        return outcome;
    }

    support::TemporaryFolder serverFolder;
    // Declared after serverFolder, whose path it needs, and built before the constructor body asks
    // for its address.
    server::Server service{{.dataFolder = serverFolder.Path()}};
    engine::Ref<engine::Object> owner = engine::Object::Create("Owner");
};

TEST_F(SharedPackages, ANewBuildReplacesTheOldAndABadOneLeavesItWhole) {
    const int id = service.Packages().Add("Fort", PackArchive({{"Fort.txt", "first"}}));
    ASSERT_EQ(Install(id), "installed");
    service.Packages().Update(id, PackArchive({{"Fort.txt", "second"}, {"models/wall.obj", "v"}}));
    ASSERT_EQ(Install(id), "installed");
    // No package has this id yet, so the download has to report an error.
    EXPECT_NE(Install(id + 1), "installed");

    const std::string sound = PackArchive({{"Fort.txt", "third"}});
    // In turn: a good entry followed by one that climbs out, an absolute path, a climb hidden
    // behind a folder, a symbolic link, and an archive cut in half. The good ok.txt comes first to
    // show that nothing of a refused archive stays behind.
    const std::string refused[] = {PackArchive({{"ok.txt", ""}, {"../out.txt", "x"}}),
                                   PackArchive({{(dataFolder.Path() / "out.txt").string(), "x"}}),
                                   PackArchive({{"a/../../../out.txt", "x"}}),
                                   PackArchive({{"link", "/etc", S_IFLNK | 0777}}), sound.substr(0, sound.size() / 2)};
    for (const std::string& zip : refused) {
        service.Packages().Update(id, zip);
        EXPECT_NE(Install(id), "installed");
    }
    // Add made version 1 and the first Update version 2. The five refused updates must leave that
    // one in place, so the folder is still "1_2".
    const auto folder = Sharing::InstallFolder(id, 2);
    EXPECT_EQ(folder.filename(), "1_2");
    EXPECT_THAT(Sharing::InstalledFolders(), testing::ElementsAre(folder));
    EXPECT_EQ(engine::ReadFile(folder / "Fort.txt"), "second");
    // Searches the whole data folder, since an escaped entry would land outside the install
    // folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::AnyOf("out.txt", "ok.txt", "link")));
    }
}

TEST_F(SharedPackages, AListGoesOnPastAFailureAndSaysSo) {
    const int id = service.Packages().Add("Pack", PackArchive({{"asset.json", "{}"}}));
    // Optional, so that "not called yet" differs from "called with false".
    std::optional<bool> complete;
    Sharing::DownloadOrUpdateAll({id, 77}, *owner, [&](bool all) { complete = all; });
    ASSERT_TRUE(WaitUntil([&] { return complete.has_value(); }));
    EXPECT_FALSE(*complete);
    EXPECT_EQ(Sharing::InstalledFolders().size(), 1u);
}

TEST_F(SharedPackages, APackageAndWhatItNamesShareOneBound) {
    std::vector<int> ids;
    for (const char* name : {"A", "B", "C"}) {
        ids.push_back(service.Packages().Add(name, PackArchive({{"data.bin", std::string(600, 'x')}})));
    }
    // Each package would fit alone; together they are over the bytes, or over the count.
    for (const auto& [bytes, packages] : {std::pair<std::uint64_t, std::size_t>{1000, 10}, {10'000, 2}}) {
        // Clears the previous round's folders, which would otherwise count towards this round's
        // result.
        for (const auto& folder : Sharing::InstalledFolders()) std::filesystem::remove_all(folder);
        // A fresh budget for each round, shared by all the packages of the one call.
        auto budget = std::make_shared<online::InstallBudget>();
        budget->bytesLeft = bytes;
        budget->packagesLeft = packages;
        std::optional<bool> complete;
        Sharing::DownloadOrUpdateAll(
            ids, *owner, [&](bool all) { complete = all; }, budget);
        ASSERT_TRUE(WaitUntil([&] { return complete.has_value(); }));
        EXPECT_FALSE(*complete);
        EXPECT_LT(Sharing::InstalledFolders().size(), ids.size());
    }
}

}  // namespace
