#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "online/sharing/archive.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostEntries = 60;

/// Lines of "<kind><name>\t<content>" made into a real archive, so that the fuzzer need not find the zip format
/// before it can try names, links and odd file kinds. A kind's low bits pick a link, a folder, a device or a file.
std::string MakeArchive(std::string_view lines, const fs::path& file) {
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) std::abort();
    std::vector<std::string> contents;
    contents.reserve(kMostEntries);
    for (std::size_t start = 0; start < lines.size() && contents.size() < kMostEntries;) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        const std::string_view line = lines.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const std::size_t tab = std::min(line.find('\t'), line.size());
        const std::string name(line.substr(1, tab - 1));
        const std::string& content = contents.emplace_back(line.substr(std::min(tab + 1, line.size())));
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        constexpr mode_t kinds[] = {S_IFREG, S_IFLNK, S_IFDIR, S_IFCHR};
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(kinds[line[0] & 3] | 0644) << 16);
    }
    if (zip_close(archive) != 0) std::abort();
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), {}};
}

}  // namespace

// Whatever the archive, nothing but the one folder may appear, and no link. The first byte chooses between raw bytes
// and an archive made from the rest.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const fs::path root = fs::temp_directory_path() / ("korvane-fuzz-" + std::to_string(getpid()));
    const fs::path made = root.string() + ".zip";
    fs::create_directories(root);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string bytes = data[0] & 1 ? MakeArchive(rest, made) : std::string(rest);
    try {
        online::UnpackArchive(bytes, root / "package", {.unpackedBytes = 1 << 20, .entries = 50});
    } catch (const std::runtime_error&) {
        if (!fs::is_empty(root)) std::abort();
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_symlink() || *entry.path().lexically_relative(root).begin() != "package") std::abort();
    }
    fs::remove_all(root);
    fs::remove(made);
    return 0;
}
