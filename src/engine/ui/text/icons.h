#pragma once

#include <optional>
#include <string_view>

namespace engine::ui {

/// The character of the icon font that has this name, such as "settings".
std::optional<char32_t> FindIcon(std::string_view name);

}  // namespace engine::ui
