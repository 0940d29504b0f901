/*
 * Turns a list of described entries into the bytes of a ZIP.
 */
#pragma once

#include <string>
#include <vector>

namespace support {

struct ZipEntry {
    std::string name, content;
    bool isLink = false;
};

std::string MakeZip(const std::vector<ZipEntry>& entries);

}  // namespace support
