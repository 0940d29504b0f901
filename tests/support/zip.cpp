/*
 * Writes the entries to an archive in a temporary folder and returns its bytes, which are read
 * before the folder goes.
 */
#include "tests/support/zip.h"

#include <sys/stat.h>
#include <zip.h>

#include "engine/platform/files.h"
#include "tests/support/world_test.h"

namespace support {

std::string MakeZip(const std::vector<ZipEntry>& entries) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "made.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const ZipEntry& entry : entries) {
        // libzip reads the borrowed content only in zip_close, so the entries must live until
        // then.
        const auto index = zip_file_add(archive, entry.name.c_str(),
                                        zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0), 0);
        if (entry.isLink)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK) << 16);
    }
    zip_close(archive);
    return engine::ReadFile(file).value();
}

}  // namespace support
