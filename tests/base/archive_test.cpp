/*
 * Packs entries into an archive in memory, unpacks it into a temporary folder and compares what
 * lies on disk with what went in. Two further tests cover input that must be refused: a repeated
 * name when packing and too much content when unpacking.
 */
#include "base/archive.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

/// Every file under a folder by its path inside, with its content.
std::map<std::string, std::string> Unpacked(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Folders are passed over, so an entry such as "folder/" leaves no trace in the result.
        if (!entry.is_regular_file()) continue;
        std::ostringstream content;
        content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path().lexically_relative(folder).string()] = std::move(content).str();
    }
    return files;
}

TEST(Archive, WhatIsPackedUnpacksAsItWas) {
    // The binary content is given its length of 5, as the zero byte at its start would otherwise
    // end the string.
    const std::vector<std::vector<base::ArchiveEntry>> archives = {
        {},
        {{"Fort.level", "{}"}, {"models/crates/crate.obj", std::string(100'000, 'v')}, {"empty.txt", ""}},
        {{"bytes.bin", std::string("\0\x01\xff\n\r", 5)}, {"Añil.txt", "ñ"}, {"folder/", "", 040755}},
    };
    for (const auto& entries : archives) {
        const support::TemporaryFolder folder;
        const std::string zip = base::PackArchive(entries);
        base::UnpackArchive(zip, folder.Path() / "out");
        std::map<std::string, std::string> expected;
        for (const base::ArchiveEntry& entry : entries) {
            if (!entry.name.ends_with('/')) expected[entry.name] = entry.content;
        }
        // The iterator throws on a missing folder, so even the archive without entries has to
        // create "out".
        EXPECT_EQ(Unpacked(folder.Path() / "out"), expected) << entries.size() << " entries";
        // The 100,000 equal letters would break this bound if they were stored as they are.
        EXPECT_LT(zip.size(), 50'000u) << "the entries are compressed";
    }
}

TEST(Archive, ANameGivenTwiceCannotBePacked) {
    EXPECT_THROW(base::PackArchive({{"a.txt", "1"}, {"a.txt", "2"}}), std::runtime_error);
}

TEST(Archive, FilesThatTogetherExceedTheLimitAreRefused) {
    const support::TemporaryFolder folder;
    // Each file stays below the limit of 1000 bytes; just their sum of 1200 exceeds it.
    const std::string zip = base::PackArchive({{"a", std::string(600, 'x')}, {"b", std::string(600, 'x')}});
    EXPECT_THROW(base::UnpackArchive(zip, folder.Path() / "out", {.unpackedBytes = 1000}), std::runtime_error);
    // Not even the folder "out" may remain after the refusal.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
