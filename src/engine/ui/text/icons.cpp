/*
 * Finds an icon's character by name in a table that is read from the icon font's list once, on the
 * first call; a list that can't be opened leaves the table empty, so no name is found.
 */
#include "engine/ui/text/icons.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

namespace engine::ui {
namespace {

// The icon font's package lists its names here, one `"name": hex,` to a line.
constexpr const char* IconList = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

using IconTable = std::map<std::string, char32_t, std::less<>>;

IconTable ReadIconList() {
    constexpr std::string_view Separator = "\": ";
    IconTable icons;
    std::ifstream file(IconList);
    for (std::string line; std::getline(file, line);) {
        // In `"ab": F01,` the first quote is at 0 and the separator at 3, so the name is the 2
        // characters from 1 and the digits start at 6.
        const std::size_t open = line.find('"');
        const std::size_t close = line.find(Separator);
        if (close == std::string::npos || open >= close) continue;
        std::uint32_t code = 0;
        std::from_chars(line.data() + close + Separator.size(), line.data() + line.size(), code, 16);
        icons.emplace(line.substr(open + 1, close - open - 1), code);
    }
    return icons;
}

}  // namespace

std::optional<char32_t> FindIcon(std::string_view name) {
    static const IconTable icons = ReadIconList();
    const auto found = icons.find(name);
    return found == icons.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace engine::ui
