/*
 * Checks that preferences, plain files and stored credentials survive a restart, and that damaged
 * or unwritable files are handled without losing what was there. Restart stands for quitting and
 * starting again, so a value read after it has to come from disk. Several tests also go round the
 * API and read or overwrite the files themselves. The last test covers which addresses OpenUrl
 * accepts.
 */
#include "engine/platform/credential_store.h"
#include "engine/platform/desktop.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using StorageTest = support::WorldTest;

TEST_F(StorageTest, PreferencesKeepTheirTypeAcrossARestart) {
    Preferences::SetInt("count", 3);
    Preferences::SetInt("volume", 1);
    // The later call replaces the type as well as the value. The file must also keep 1.0 apart
    // from the integer 1, or GetInt would find it after the restart.
    Preferences::SetFloat("volume", 1.0f);
    Preferences::SetString("name", "Añil \"7\"");
    Preferences::SetBool("gone", true);
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1.0f);
    EXPECT_EQ(Preferences::GetString("name"), "Añil \"7\"");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // Asking for another type gives the caller's default and converts nothing.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetString("count", "none"), "none");
}

TEST_F(StorageTest, AChangedPreferenceReachesTheDiskWithoutQuitting) {
    Preferences::SetString("region", "north");
    // Save is not called here: the change has to be written while the world runs.
    Wait(1.0);
    EXPECT_THAT(ReadFile(Folders::Config() / "preferences.json").value_or(""), testing::HasSubstr("north"));
}

TEST_F(StorageTest, ACorruptPreferencesFileIsSetAsideAndDefaultsApply) {
    const fs::path file = Folders::Config() / "preferences.json";
    // A deep array once overflowed the stack on every start, when the file was written back.
    const std::string deep = "{\"deep\": " + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    // This is well-formed, but its value of 2,097,152 characters is to be turned down as well.
    const std::string huge = "{\"count\": \"" + std::string(2 << 20, 'x') + "\"}";
    // The order matters: earlier copies are kept, so the suffix counts up with each damaged file.
    const std::pair<std::string, std::string> files[] = {
        {"{\"count\": 3", ".corrupt"}, {"[3]", ".corrupt.1"}, {deep, ".corrupt.2"}, {huge, ".corrupt.3"}};
    for (const auto& [damaged, suffix] : files) {
        Restart();
        WriteFile(file, damaged);
        // The round before saved 8, so getting 7 shows that the damaged file was the one read.
        EXPECT_EQ(Preferences::GetInt("count", 7), 7);
        Preferences::SetInt("count", 8);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(ReadFile(file.string() + suffix), damaged);
    }
}

TEST_F(StorageTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
    const fs::path folder = Folders::Data() / "levels";
    ASSERT_TRUE(WriteFile(folder / "taken" / "a.txt", "old"));
    // The target is a folder with a file in it, so it cannot be replaced by a file.
    EXPECT_FALSE(WriteFile(folder / "taken", "new"));
    EXPECT_EQ(ReadFile(folder / "taken" / "a.txt"), "old");
    // The one entry is `taken`, so the failed write left no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(StorageTest, SecretsAreNeverOnDiskInTheClearOrReadableByOthers) {
    ASSERT_TRUE(CredentialStore::Set("login", "alpha:hunter2"));
    ASSERT_TRUE(CredentialStore::Set("token", "0123456789"));
    CredentialStore::Remove("token");
    Restart();
    EXPECT_EQ(CredentialStore::Get("login"), "alpha:hunter2");
    EXPECT_EQ(CredentialStore::Get("token"), std::nullopt);

    for (const fs::path& file : {Folders::Config() / "credentials.bin", Folders::Data() / "credentials.key"}) {
        EXPECT_EQ(ReadFile(file).value().find("hunter2"), std::string::npos);
        // The permissions must be exactly read and write for the owner, on both files.
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(StorageTest, ADamagedSecretsFileReadsAsEmptyAndCanBeReplaced) {
    CredentialStore::Set("login", "first");
    const fs::path file = Folders::Config() / "credentials.bin";
    std::string sealed = ReadFile(file).value();
    // One flipped bit keeps the length the same, so the damage has to be noticed from the content.
    sealed.back() ^= 1;
    WriteFile(file, sealed);

    EXPECT_EQ(CredentialStore::Get("login"), std::nullopt);
    CredentialStore::Set("login", "second");
    EXPECT_EQ(CredentialStore::Get("login"), "second");
}

TEST_F(StorageTest, OnlyWebAndMailAddressesAreOpened) {
    EXPECT_TRUE(OpenUrl("https://example.org/help"));
    EXPECT_FALSE(OpenUrl("file:///usr/bin/yes"));
    // A bare path has no scheme, and must be refused rather than opened as a local file.
    EXPECT_FALSE(OpenUrl("/usr/bin/yes"));
}

}  // namespace
}  // namespace engine
