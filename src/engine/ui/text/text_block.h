#pragma once

#include <optional>
#include <string>

#include "engine/ui/text.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {

/// A text with its look, placed in a rectangle. It redoes only the work that a change calls for.
class TextBlock {
public:
    /// What an input field shows among the glyphs.
    struct Marks {
        std::size_t selectionBegin = 0, selectionEnd = 0;
        bool caret = false;
        Color color;

        bool operator==(const Marks&) const = default;
    };

    void Set(std::string_view text, const TextLook& look);
    void SetMarks(const Marks& marks);
    /// Whether it would be painted otherwise than at the last call.
    bool TakeChange() { return std::exchange(changed_, false); }
    std::string PlainText() const;

    float PreferredWidth();
    float PreferredHeight(float width);

    /// The gap before a glyph: without width, and as tall as its line.
    Rect CaretRect(const Rect& rect, std::size_t index);
    std::size_t IndexAt(const Rect& rect, Vector2 point);

    void Paint(Painter& painter, Rect rect, Color color);

private:
    enum class Layer { Shadow, Outline, Face };

    void Shape();
    void Arrange(const Rect& rect);
    Vector2 TopLeftOf(const TextLayout::Line& line, const Rect& rect) const;
    void PaintLayer(Painter& painter, const Rect& rect, Color color, Layer layer) const;
    void PaintGlyph(Painter& painter, const TextLayout::Glyph& glyph, Vector2 pen, Color color, Layer layer) const;
    void PaintMarks(Painter& painter, const Rect& rect);

    std::string text_;
    TextLook look_;
    Marks marks_;
    bool changed_ = true, shaped_ = false;

    TextLayout layout_;
    TextLayout::Extent natural_;
    /// The height when wrapped at `wrappedWidth_`.
    float wrappedWidth_ = -1.0f, wrappedHeight_ = 0.0f;
    std::optional<TextLayout::Limits> arranged_;
};

}  // namespace engine::ui
