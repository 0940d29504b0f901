#include "base/archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace base {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
constexpr int DeepestPath = 32;

Archive Open(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, &zip_discard);
    if (archive) return archive;
    zip_source_free(source);
    throw std::runtime_error("the package is no zip archive");
}

bool StaysInside(std::string_view name) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        pieces.push_back(name.substr(start, end - start));
        if (end == name.size()) break;
        start = end + 1;
    }
    return !pieces[0].empty() && !pieces[0].ends_with(':') && std::ranges::count(pieces, "..") == 0 &&
           pieces.size() <= DeepestPath && name.find('\\') == std::string_view::npos;
}

bool IsFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    const mode_t kind = attributes >> 16 & S_IFMT;
    return kind == 0 || kind == S_IFREG || kind == S_IFDIR;
}

/// Counts what really comes out: the sizes that an archive states may lie. `bytesLeft` is the entry's stated size.
void Extract(zip_t* archive, zip_uint64_t index, const std::filesystem::path& file, std::uint64_t bytesLeft) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), &zip_fclose);
    std::ofstream output(file, std::ios::binary);
    std::vector<char> buffer(1 << 16);
    for (zip_int64_t size = 1; size != 0;) {
        size = entry ? zip_fread(entry.get(), buffer.data(), buffer.size()) : -1;
        if (size < 0) throw std::runtime_error("the package is damaged");
        if (static_cast<std::uint64_t>(size) > bytesLeft) throw std::runtime_error("the package is damaged");
        bytesLeft -= size;
        if (!output.write(buffer.data(), size).flush()) throw std::runtime_error("cannot write " + file.string());
    }
}

zip_stat_t Stat(zip_t* archive, zip_uint64_t index) {
    zip_stat_t entry;
    if (zip_stat_index(archive, index, 0, &entry) != 0 || !(entry.valid & ZIP_STAT_SIZE))
        throw std::runtime_error("the package is damaged");
    if (!StaysInside(entry.name) || !IsFileOrFolder(archive, index))
        throw std::runtime_error("the package reaches outside its folder");
    return entry;
}

std::uint64_t ExtractAll(zip_t* archive, const std::filesystem::path& folder, ArchiveLimits limits) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > limits.entries) throw std::runtime_error("the package has too many files");
    std::uint64_t stated = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        const zip_uint64_t size = Stat(archive, index).size;
        if (size > limits.unpackedBytes - stated) throw std::runtime_error("the package is too large");
        stated += size;
    }
    std::filesystem::create_directories(folder);
    for (zip_int64_t index = 0; index < count; ++index) {
        const zip_stat_t entry = Stat(archive, index);
        const std::filesystem::path target = folder / entry.name;
        std::filesystem::create_directories(target.parent_path());
        if (target.has_filename()) Extract(archive, index, target, entry.size);
    }
    return stated;
}

}  // namespace

std::uint64_t UnpackArchive(std::string_view zip, const std::filesystem::path& folder, ArchiveLimits limits) {
    const Archive archive = Open(zip);
    try {
        return ExtractAll(archive.get(), folder, limits);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        throw;
    }
}

std::string PackArchive(const std::vector<ArchiveEntry>& entries) {
    // A zip of nothing is its end record alone, which the library would not write.
    if (entries.empty()) return std::string("PK\x05\x06", 4) + std::string(18, '\0');
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* written = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = written ? zip_open_from_source(written, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        zip_source_free(written);
        zip_error_fini(&error);
        throw std::runtime_error("cannot make a zip archive");
    }
    // The buffer outlives the archive, whose closing writes into it.
    zip_source_keep(written);
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> result(written, &zip_source_free);
    for (const ArchiveEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 || zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, entry.mode << 16) != 0) {
            if (index < 0) zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("a zip archive cannot hold \"" + entry.name + "\"");
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot make a zip archive");
    }

    std::string bytes;
    zip_stat_t size;
    if (zip_source_stat(written, &size) != 0 || zip_source_open(written) != 0)
        throw std::runtime_error("cannot make a zip archive");
    bytes.resize(size.size);
    const zip_int64_t read = zip_source_read(written, bytes.data(), bytes.size());
    zip_source_close(written);
    if (read != static_cast<zip_int64_t>(bytes.size())) throw std::runtime_error("cannot make a zip archive");
    return bytes;
}

}  // namespace base
