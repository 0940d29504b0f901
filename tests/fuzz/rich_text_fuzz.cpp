/*
 * Feeds arbitrary text to the markup parser and the text layout, and aborts when one of their
 * guarantees breaks. The first input byte selects the layout options and the rest is the text.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/ui/rich_text.h"
#include "engine/ui/text/text_layout.h"

// Chat lines and names come from other players: any bytes must lay out safely, and none may get past the escape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    if (size == 0) return 0;
    const std::uint8_t choices = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<ui::StyledCharacter> obeyed, literal;
    // Escaped text read with markup on must give the same characters as the raw text read with
    // markup off.
    ui::ParseMarkup(EscapeRichText(text), 16.0f, true, obeyed);
    ui::ParseMarkup(text, 16.0f, false, literal);
    if (obeyed != literal) std::abort();

    ui::TextLayout layout;
    layout.SetText(text, {.upper = (choices & 1) != 0, .tabular = (choices & 2) != 0});
    // The whole byte is the width, 0 to 255, and its low four bits are also the switches.
    layout.Arrange({.width = 1.0f * choices,
                    .height = 60.0f,
                    .wrap = (choices & 4) != 0,
                    .ellipsis = (choices & 8) != 0,
                    .smallestScale = 0.7f});
    for (const ui::TextLayout::Line& line : layout.Lines()) {
        if (line.begin > line.end || line.end > layout.Glyphs().size()) std::abort();
        layout.OffsetOf(layout.IndexAt(line.width / 2.0f, line.top));
    }
    return 0;
}
