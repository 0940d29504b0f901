#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/archive.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostEntries = 60;

/// Lines of "<kind><name>\t<content>" made into a real archive, so that the fuzzer need not find the zip format
/// before it can try names, links and odd file kinds. A kind's low bits pick a link, a folder, a device or a file.
/// None when no archive can hold those names.
std::optional<std::string> MakeArchive(std::string_view lines) {
    std::vector<base::ArchiveEntry> entries;
    std::set<std::string> names;
    for (std::size_t start = 0; start < lines.size() && entries.size() < kMostEntries;) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        const std::string_view line = lines.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const std::size_t tab = std::min(line.find('\t'), line.size());
        std::string name(line.substr(1, tab - 1));
        if (!names.insert(name).second) continue;
        constexpr mode_t kinds[] = {S_IFREG, S_IFLNK, S_IFDIR, S_IFCHR};
        entries.push_back({std::move(name), std::string(line.substr(std::min(tab + 1, line.size()))),
                           static_cast<std::uint32_t>(kinds[line[0] & 3] | 0644)});
    }
    try {
        return base::PackArchive(entries);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

// Whatever the archive, nothing but the one folder may appear, and no link. The first byte chooses between raw bytes
// and an archive made from the rest.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const fs::path root = fs::temp_directory_path() / ("korvane-fuzz-" + std::to_string(getpid()));
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::optional<std::string> bytes = data[0] & 1 ? MakeArchive(rest) : std::string(rest);
    if (!bytes) return 0;
    fs::create_directories(root);
    try {
        base::UnpackArchive(*bytes, root / "package", {.unpackedBytes = 1 << 20, .entries = 50});
    } catch (const std::runtime_error&) {
        if (!fs::is_empty(root)) std::abort();
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_symlink() || *entry.path().lexically_relative(root).begin() != "package") std::abort();
    }
    fs::remove_all(root);
    return 0;
}
