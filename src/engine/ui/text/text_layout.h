#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/text_style.h"

namespace engine::ui {

/// Turns a text into glyphs and breaks them into lines. It works in canvas units and never looks at the screen, so
/// a text wraps alike at every resolution and without a window.
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// Icons are drawn this much larger than the letters beside them.
    static constexpr float IconScale = 1.25f;

    struct Glyph {
        StyledCharacter character;
        Font::Glyph shape;
        float advance = 0.0f;  ///< With kerning and letter spacing, before shrinking.
        float inset = 0.0f;    ///< Centres a narrow digit in its tabular cell.
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
        float top = 0.0f;  ///< Down from the top of the text.
        float height = 0.0f;
        float baseline = 0.0f;  ///< Down from the top of the line.
        bool ellipsis = false;
    };

    struct Limits {
        float width = Unbounded;
        float height = Unbounded;
        bool wrap = false;
        bool ellipsis = false;
        float smallestScale = 1.0f;

        bool operator==(const Limits&) const = default;
    };

    struct Extent {
        float width = 0.0f;
        float height = 0.0f;
    };

    /// `icon`, unless it is 0, stands before the text.
    void SetText(std::string_view text, const TextStyle& style, char32_t icon = 0);
    /// The room that the text takes at full size when it wraps at `width`. Leaves `Lines` alone.
    Extent Measure(float width) const;
    /// Breaks the text into `Lines`: first shrunk as far as needed and allowed, then cut.
    void Arrange(const Limits& limits);

    std::span<const Glyph> Glyphs() const { return glyphs_; }
    std::span<const Line> Lines() const { return lines_; }
    /// The glyph that follows a line which was cut short.
    const Glyph& Ellipsis() const { return ellipsis_; }
    /// How far the text was shrunk.
    float Scale() const { return scale_; }
    float Height() const { return lines_.empty() ? 0.0f : lines_.back().top + lines_.back().height; }

    /// The line that holds the gap before glyph `index`, and that gap's distance from the line's start.
    const Line& LineOf(std::size_t index) const;
    float OffsetOf(std::size_t index) const;
    /// The gap nearest to a point measured right and down from the top left of left-aligned text.
    std::size_t IndexAt(float x, float y) const;

private:
    Glyph Shape(StyledCharacter character) const;
    template <class Visit>
    Extent BreakLines(float width, float scale, Visit visit) const;
    Line TakeLine(std::size_t& next, float width, float scale) const;
    float WidthOf(std::size_t begin, std::size_t end) const;
    void Cut(const Limits& limits);

    TextStyle style_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    Glyph ellipsis_;
    float scale_ = 1.0f;
};

}  // namespace engine::ui
