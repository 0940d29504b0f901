#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "online/sharing/archive.h"

// Whatever the archive, nothing but the one folder may appear, and no link.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("korvane-fuzz-" + std::to_string(getpid()));
    fs::create_directories(root);
    try {
        online::UnpackArchive({reinterpret_cast<const char*>(data), size}, root / "package",
                              {.unpackedBytes = 1 << 20, .entries = 50});
    } catch (const std::runtime_error&) {
        if (!fs::is_empty(root)) std::abort();
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_symlink() || *entry.path().lexically_relative(root).begin() != "package") std::abort();
    }
    fs::remove_all(root);
    return 0;
}
