#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace online {

struct ArchiveLimits {
    std::uint64_t unpackedBytes = 1ull << 30;
    std::int64_t entries = 10'000;
};

/// Unpacks a zip into a folder that does not exist yet. Throws std::runtime_error, leaving no folder, for a broken
/// archive, an absolute path, "..", a link, or more than the limits allow.
void UnpackArchive(std::string_view zip, const std::filesystem::path& folder, ArchiveLimits limits = {});

}  // namespace online
