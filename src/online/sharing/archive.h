#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace online {

struct ArchiveLimits {
    std::uint64_t unpackedBytes = 1ull << 30;
    std::int64_t entries = 10'000;
};

/// Unpacks a zip into a folder that does not exist yet, and returns the bytes written. Throws std::runtime_error,
/// leaving no folder, for a broken archive, an absolute path, "..", a link, a file that unpacks to more than the
/// archive says, or more than the limits allow: the sizes that the archive states count before anything is written.
std::uint64_t UnpackArchive(std::string_view zip, const std::filesystem::path& folder, ArchiveLimits limits = {});

}  // namespace online
