/*
 * Checks the rich text markup and the line layout without a world or a window. The markup tests
 * compare what remains once tags are obeyed or escaped, and the layout test reads the arranged
 * lines back as strings. Widths are taken from a measured text, so they don't depend on the font's
 * exact size.
 */
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text/text_layout.h"

namespace {

using namespace engine;
using testing::ElementsAre;

TEST(RichText, ObeysWellFormedTagsAndShowsTheRestAsWritten) {
    // Stray closing tags and an icon leave no text behind, malformed or unknown tags stay as text,
    // and a byte that is not UTF-8 becomes U+FFFD.
    for (const auto& [markup, shown] : {std::pair("<b>a</b><I>b</I><size=80%>c</size><COLOR=#FF0000>d", "abcd"),
                                        {"</b></color>a<icon=star>", "a"},
                                        {"1 < 2 > 0 <b", "1 < 2 > 0 <b"},
                                        {"<size=nan><color=#12><icon=?><>", "<size=nan><color=#12><icon=?><>"},
                                        {"\xff<b>a", "\uFFFDa"}}) {
        EXPECT_EQ(StripRichText(markup), shown);
    }

    std::vector<ui::StyledCharacter> characters;
    ui::ParseMarkup("<size=+4><color=#00ff00>a<size=9999>b</size></color>c</size>d", 16.0f, true, characters);
    std::vector<float> sizes;
    for (const ui::StyledCharacter& character : characters) sizes.push_back(character.size);
    // From the base of 16, +4 gives 20; 9999 is held to 200; each closing tag returns to the size
    // before it.
    EXPECT_THAT(sizes, ElementsAre(20, 200, 20, 16));
    EXPECT_EQ(characters[1].color, Colors::Green);
    EXPECT_FALSE(characters[2].color);
}

TEST(RichText, WhatAPlayerWroteCannotOpenOrCloseATag) {
    const std::string written = "</color><SIZE=200><<b>b>";
    EXPECT_EQ(StripRichText("<color=red>" + EscapeRichText(written) + "</color>"), written);
    // Escaping twice must show the same as escaping once, and the escape must survive a change to
    // capitals.
    EXPECT_EQ(StripRichText(ToUpper(EscapeRichText(EscapeRichText(written)))), ToUpper(written));
}

std::vector<std::string> LinesOf(const ui::TextLayout& layout) {
    std::vector<std::string> lines;
    for (const ui::TextLayout::Line& line : layout.Lines()) {
        std::string& text = lines.emplace_back();
        for (std::size_t i = line.begin; i < line.end; ++i) AppendUtf8(text, layout.Glyphs()[i].character.code);
        // Marks a cut line, so that "one~" differs from a line that merely ends there.
        if (line.ellipsis) text += "~";
    }
    return lines;
}

TEST(TextLayout, WrapsShrinksAndCuts) {
    ui::TextLayout layout;
    layout.SetText("one two", {});
    const float width = layout.Measure(ui::TextLayout::Unbounded).width;

    layout.SetText("one two one\n\nmmmmmm", {});
    layout.Arrange({.width = width, .wrap = true});
    EXPECT_THAT(LinesOf(layout), ElementsAre("one two", "one", "", "mmmm", "mm"));
    // Two lines fit in the height, so the second carries the ellipsis for all that was dropped.
    layout.Arrange({.width = width, .height = 40.0f, .wrap = true, .ellipsis = true});
    EXPECT_THAT(LinesOf(layout), ElementsAre("one two", "one~"));

    layout.SetText("one two", {});
    // Shrinking comes before cutting: 0.8 of the width is within the smallest scale of 0.7, while
    // 0.55 is not and costs a word.
    layout.Arrange({.width = width * 0.8f, .ellipsis = true, .smallestScale = 0.7f});
    EXPECT_THAT(LinesOf(layout), ElementsAre("one two"));
    EXPECT_LE(layout.Lines()[0].width, width * 0.8f);
    layout.Arrange({.width = width * 0.55f, .ellipsis = true, .smallestScale = 0.7f});
    EXPECT_THAT(LinesOf(layout), ElementsAre("one~"));
}

}  // namespace
