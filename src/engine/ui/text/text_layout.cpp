/*
 * Turns parsed characters into glyphs with advances, then breaks them into lines. SetText shapes
 * and kerns at full size; Measure and Arrange both run BreakLines, which calls TakeLine until the
 * glyphs run out, but only Arrange keeps the lines. Glyph advances stay unscaled, so shrinking
 * needs no new shaping, but positions have to be multiplied by `scale_`. SetText empties the
 * lines, so Arrange must follow it before LineOf, OffsetOf or IndexAt is used.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace engine::ui {
namespace {

constexpr char32_t EllipsisCharacter = 0x2026;
constexpr float ShrinkStep = 0.94f;
/// Layouts hand a text exactly the width it asked for; rounding must not wrap or cut it.
constexpr float Slack = 0.05f;
/// Between a leading icon and its text, in em.
constexpr float IconGap = 0.45f;

bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

}  // namespace

TextLayout::Glyph TextLayout::Shape(StyledCharacter character) const {
    if (character.code < ' ' && character.code != '\n') character.code = ' ';
    if (character.icon) character.size *= IconScale;
    const FontWeight bold = style_.weight >= FontWeight::Bold ? FontWeight::Black : FontWeight::Bold;
    Font& font = character.icon ? Font::Icons()
                                : Font::Get(character.bold ? bold : style_.weight, character.italic || style_.italic);
    if (character.code == '\n') return {character, font.Find(' ')};

    Glyph glyph{character, font.Find(character.code)};
    const float cell = style_.tabular && IsDigit(character.code) ? font.Find('0').advance : glyph.shape.advance;
    // A digit 0.4 em wide in a cell of 0.6 em at size 20 is set in by 2 and advances by 12 plus
    // the letter spacing.
    glyph.inset = (cell - glyph.shape.advance) * character.size / 2.0f;
    glyph.advance = cell * character.size + style_.letterSpacing;
    return glyph;
}

void TextLayout::SetText(std::string_view text, const TextStyle& style, char32_t icon) {
    // All layouts share this buffer to reuse its memory, so SetText must not run on two threads at
    // once.
    static std::vector<StyledCharacter> characters;
    // Tags are understood in either case.
    const std::string capitals = style.upper ? ToUpper(text) : std::string();
    ParseMarkup(style.upper ? capitals : text, style.size, style.rich, characters);
    style_ = style;
    glyphs_.clear();
    lines_.clear();
    if (icon != 0) {
        glyphs_.push_back(Shape({.code = icon, .size = style.size, .color = std::nullopt, .icon = true}));
        if (!characters.empty()) glyphs_.back().advance += style.size * IconGap;
    }
    for (const StyledCharacter& character : characters) glyphs_.push_back(Shape(character));

    for (std::size_t i = 0; i + 1 < glyphs_.size(); ++i) {
        const StyledCharacter& left = glyphs_[i].character;
        const StyledCharacter& right = glyphs_[i + 1].character;
        Font* font = glyphs_[i].shape.font;
        if (font != glyphs_[i + 1].shape.font || left.icon || left.code <= ' ' || right.code <= ' ') continue;
        // Kerning would upset the equal columns of tabular digits.
        if (style.tabular && (IsDigit(left.code) || IsDigit(right.code))) continue;
        glyphs_[i].advance += font->Kerning(left.code, right.code) * left.size;
    }
}

float TextLayout::WidthOf(std::size_t begin, std::size_t end) const {
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) width += glyphs_[i].advance;
    return width;
}

// Takes at least one glyph before it wraps, so even a width too small for a single letter gets to
// the end of the text.
TextLayout::Line TextLayout::TakeLine(std::size_t& next, float width, float scale) const {
    Line line{.begin = next, .end = next};
    std::size_t wordStart = line.begin;
    bool wrapped = false;
    for (float used = 0.0f; line.end < glyphs_.size(); ++line.end) {
        const char32_t code = glyphs_[line.end].character.code;
        if (code == '\n') break;
        used += glyphs_[line.end].advance * scale;
        if (code == ' ') {
            wordStart = line.end + 1;
        } else if (used - style_.letterSpacing * scale > width + Slack && line.end > line.begin) {
            // A word longer than the line breaks wherever it must.
            if (wordStart > line.begin) line.end = wordStart;
            wrapped = true;
            break;
        }
    }
    // A line break is swallowed, a wrap swallows nothing. At the end of the text this passes the
    // glyph count and so ends BreakLines, while a final line break still leaves one empty line to
    // come. Spaces are trimmed only afterwards, so those at a wrap belong to neither line.
    next = wrapped ? line.end : line.end + 1;
    while (wrapped && line.end > line.begin && glyphs_[line.end - 1].character.code == ' ') --line.end;

    // An empty line is as tall as the text's own size, and an icon counts with the size of the
    // letters beside it, so it makes no line taller. Size 20 gives a height of 24.2 and a baseline
    // at 19.4.
    float size = line.begin == line.end ? style_.size : 0.0f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const StyledCharacter& character = glyphs_[i].character;
        size = std::max(size, character.icon ? character.size / IconScale : character.size);
    }
    line.width = std::max(0.0f, WidthOf(line.begin, line.end) - style_.letterSpacing) * scale;
    line.height = size * scale * (Font::Ascent + Font::Descent);
    line.baseline = size * scale * Font::Ascent;
    return line;
}

template <class Visit>
TextLayout::Extent TextLayout::BreakLines(float width, float scale, Visit visit) const {
    Extent extent;
    float top = 0.0f;
    for (std::size_t next = 0; next <= glyphs_.size();) {
        Line line = TakeLine(next, width, scale);
        line.top = top;
        extent = {std::max(extent.width, line.width), top + line.height};
        top += line.height * style_.lineSpacing;
        visit(line);
    }
    return extent;
}

TextLayout::Extent TextLayout::Measure(float width) const {
    return BreakLines(width, 1.0f, [](const Line&) {});
}

void TextLayout::Arrange(const Limits& limits) {
    // Lines are broken anew at each scale, as smaller text may need fewer of them. With a smallest
    // scale of 0.7 the tries are 1, about 0.94, 0.88, 0.83, 0.78 and 0.73, and then 0.7.
    for (scale_ = 1.0f;; scale_ = std::max(scale_ * ShrinkStep, limits.smallestScale)) {
        lines_.clear();
        const Extent extent = BreakLines(limits.wrap ? limits.width : Unbounded, scale_,
                                         [&](const Line& line) { lines_.push_back(line); });
        const bool fits = extent.width <= limits.width + Slack && extent.height <= limits.height + Slack;
        if (fits) return;
        // Slack serves as a floor for the scale here, so that a smallest scale of 0 also comes to
        // an end.
        if (scale_ <= std::max(limits.smallestScale, Slack)) break;
    }
    if (limits.ellipsis) Cut(limits);
}

void TextLayout::Cut(const Limits& limits) {
    while (lines_.size() > 1 && Height() > limits.height + Slack) {
        lines_.pop_back();
        lines_.back().ellipsis = true;
    }
    for (Line& line : lines_) {
        if (!line.ellipsis && line.width <= limits.width + Slack) continue;
        line.ellipsis = true;
        ellipsis_ = Shape({.code = EllipsisCharacter, .size = style_.size, .color = std::nullopt});
        line.width = (WidthOf(line.begin, line.end) + ellipsis_.advance) * scale_;
        // Glyphs go until the ellipsis fits as well, and trailing spaces go too, so that it
        // follows a letter; the line may be left with the ellipsis alone.
        while (line.end > line.begin && (line.width > limits.width || glyphs_[line.end - 1].character.code == ' ')) {
            line.width -= glyphs_[--line.end].advance * scale_;
        }
    }
}

// The first line begins at 0, so there is a line before `after`. A gap where two lines meet
// belongs to the later one.
const TextLayout::Line& TextLayout::LineOf(std::size_t index) const {
    const auto after = std::ranges::upper_bound(lines_, index, {}, &Line::begin);
    return *std::prev(after);
}

float TextLayout::OffsetOf(std::size_t index) const {
    return WidthOf(LineOf(index).begin, std::min(index, glyphs_.size())) * scale_;
}

std::size_t TextLayout::IndexAt(float x, float y) const {
    const auto below = std::ranges::upper_bound(lines_, y, {}, &Line::top);
    const Line& line = below == lines_.begin() ? lines_.front() : *std::prev(below);
    float pen = 0.0f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const float advance = glyphs_[i].advance * scale_;
        // Past a glyph's middle the gap after it is nearer: with an advance of 10, an x of 4 gives
        // the first glyph's gap and 6 goes on to the next.
        if (x < pen + advance / 2.0f) return i;
        pen += advance;
    }
    return line.end;
}

}  // namespace engine::ui
