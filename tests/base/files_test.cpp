/*
 * Checks that a file is replaced in one step, by watching the syncs that the write makes. The
 * program's own `fsync` takes the place of the library's and, while `watch.on` is set, notes each
 * call together with the target's content at that moment. The fixture points `watch` at its file
 * and resets it afterwards, as it is shared by all tests here. The content recorded shows on which
 * side of the rename a sync fell.
 */
#include "base/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

/// What a sync saw: the file or folder synced, and what the target file held at that moment.
struct Sync {
    fs::path synced;
    std::string target;
};

// Global because `fsync` has a fixed C signature, through which a test could not hand it anything.
struct Watch {
    bool on = false;
    fs::path target;
    std::vector<Sync> syncs;
    bool failSyncs = false;
} watch;

// Gives an empty string for a file that cannot be opened.
std::string Content(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    return std::move(content).str();
}

}  // namespace

// Stands in for the C library's while a test watches, so that the order of syncs and renames shows.
extern "C" int fsync(int descriptor) {
    if (watch.on) {
        std::error_code error;
        // Linux lists each open descriptor as a link to its file, which gives the path back. The
        // error code keeps exceptions out of a C function.
        const fs::path synced = fs::read_symlink(fs::path("/proc/self/fd") / std::to_string(descriptor), error);
        watch.syncs.push_back({synced, Content(watch.target)});
        if (watch.failSyncs) {
            errno = EIO;
            return -1;
        }
    }
    // Goes to the kernel directly; a call to `fsync` would end up in this function again.
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::ResultOf;

class AtomicWrite : public testing::Test {
protected:
    AtomicWrite() { watch = {.target = file}; }
    ~AtomicWrite() override { watch = {}; }

    std::vector<fs::path> Listing() const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
        return names;
    }

    // Must stay above `file`, whose initialiser uses it.
    support::TemporaryFolder folder;
    fs::path file = folder.Path() / "accounts.db";
};

TEST_F(AtomicWrite, SyncsTheNewFileBeforeItTakesThePlaceOfTheOldAndThenTheFolder) {
    // Written before the watch starts, so that just the syncs of the replacement are recorded.
    base::WriteFileAtomically(file, "old");
    watch.on = true;
    base::WriteFileAtomically(file, "new");
    watch.on = false;
    // The temporary is synced while the target still reads "old", the folder once it reads "new",
    // so the rename lies between the two. The folder's path is made canonical because the recorded
    // one comes from a resolved link.
    EXPECT_THAT(watch.syncs,
                ElementsAre(AllOf(Field(&Sync::synced,
                                        ResultOf([](const fs::path& path) { return path.string(); }, EndsWith(".tmp"))),
                                  Field(&Sync::target, "old")),
                            AllOf(Field(&Sync::synced, fs::canonical(folder.Path())), Field(&Sync::target, "new"))));
    EXPECT_EQ(Content(file), "new");
    EXPECT_THAT(Listing(), ElementsAre("accounts.db"));
}

TEST_F(AtomicWrite, KeepsAnOwnerOnlyFileFromOthers) {
    base::WriteFileAtomically(file, "key", base::FileAccess::OwnerOnly);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AtomicWrite, AFailureLeavesTheOldFileAndNoTemporary) {
    const fs::path taken = folder.Path() / "taken";
    base::WriteFileAtomically(file, "old");
    // This write also has to create the folder "taken". As it then holds a file, no file can be
    // renamed over it.
    base::WriteFileAtomically(taken / "inside", "old");
    const struct {
        const char* failure;
        fs::path target;
        bool failSyncs;
    } cases[] = {{"the disk refuses the sync", file, true}, {"a folder with files is in the way", taken, false}};
    for (const auto& with : cases) {
        // Set anew for each case, since both the target and the kind of failure differ.
        watch = {.on = true, .target = with.target, .failSyncs = with.failSyncs};
        EXPECT_THAT([&] { base::WriteFileAtomically(with.target, "new"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(with.target.string())))
            << with.failure;
        watch = {};
        // A temporary left behind would show up as a third name.
        EXPECT_THAT(Listing(), testing::UnorderedElementsAre("accounts.db", "taken")) << with.failure;
    }
    EXPECT_EQ(Content(file), "old");
    EXPECT_EQ(Content(taken / "inside"), "old");
}

}  // namespace
