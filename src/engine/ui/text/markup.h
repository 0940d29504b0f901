#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine::ui {

/// One character of a rich text with the style that the tags around it give.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0.0f;
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    bool icon = false;

    bool operator==(const StyledCharacter&) const = default;
};

/// Replaces `out` with the characters of `text`. Anything that is not a well-formed known tag is ordinary text, a
/// closing tag without an opening one is dropped, and an unclosed tag lasts to the end.
void ParseMarkup(std::string_view text, float size, bool obeyTags, std::vector<StyledCharacter>& out);

}  // namespace engine::ui
