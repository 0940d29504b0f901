#pragma once

#include <filesystem>
#include <string_view>

namespace base {

enum class FileAccess { Shared, OwnerOnly };

/// Writes `content` to a temporary file beside `path`, syncs it, renames it over `path` and syncs the folder, so that
/// after a crash the file holds either its old content or all of the new. Creates missing folders. A failure leaves
/// the old file as it was and no temporary one, and throws std::runtime_error naming the file and the reason.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         FileAccess access = FileAccess::Shared);

}  // namespace base
