#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Zip archives, as packages travel and as the level editor and model packs save them.
namespace base {

struct ArchiveLimits {
    std::uint64_t unpackedBytes = 1ull << 30;
    std::int64_t entries = 10'000;
};

/// Unpacks a zip into a folder that does not exist yet, and returns the bytes written. Throws std::runtime_error,
/// leaving no folder, for a broken archive, an absolute path, "..", a link, a file that unpacks to more than the
/// archive says, or more than the limits allow: the sizes that the archive states count before anything is written.
std::uint64_t UnpackArchive(std::string_view zip, const std::filesystem::path& folder, ArchiveLimits limits = {});

struct ArchiveEntry {
    /// A path inside the archive, with '/' between folders.
    std::string name;
    std::string content;
    /// The entry's Unix kind and permissions. Unpacking accepts only files and folders; tests write other kinds to
    /// see them refused.
    std::uint32_t mode = 0100644;
};

/// A zip of these entries, compressed, in this order. Throws std::runtime_error for a name given twice or one that a
/// zip cannot hold.
std::string PackArchive(const std::vector<ArchiveEntry>& entries);

}  // namespace base
