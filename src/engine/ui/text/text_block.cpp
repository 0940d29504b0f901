/*
 * Measures, places and paints one styled text, doing the costly steps late and only when needed.
 * Set merely stores its input and marks the shaping stale; the first question about size or
 * position shapes the glyphs, and Arrange breaks them into lines again only when the limits taken
 * from the rectangle differ from the last. CaretRect, IndexAt and Paint therefore call Arrange
 * before they touch a line. Rectangles have y pointing up and the layout has it pointing down;
 * TopLeftOf converts between them.
 */
#include "engine/ui/text/text_block.h"

#include "engine/ui/drawing/painter.h"

namespace engine::ui {
namespace {

constexpr float DefaultSmallestScale = 0.7f;
constexpr float CaretWidth = 1.5f;
constexpr float SelectionAlpha = 0.35f;

}  // namespace

void TextBlock::Set(std::string_view text, const TextLook& look) {
    if (text == text_ && look == look_) return;
    text_ = text;
    look_ = look;
    changed_ = true;
    shaped_ = false;
}

void TextBlock::SetMarks(const Marks& marks) {
    // Marks call for a new painting but not for a new layout; `|=` keeps an earlier change that
    // TakeChange has not collected yet.
    changed_ |= std::exchange(marks_, marks) != marks;
}

std::string TextBlock::PlainText() const {
    const std::string plain = look_.rich ? StripRichText(text_) : text_;
    return look_.upper ? ToUpper(plain) : plain;
}

void TextBlock::Shape() {
    if (std::exchange(shaped_, true)) return;
    layout_.SetText(text_, look_, look_.icon.Code());
    natural_ = layout_.Measure(TextLayout::Unbounded);
    // New glyphs void both caches: -1 marks the wrapped height as stale, and without the reset
    // Arrange could find equal limits and leave the layout without lines.
    wrappedWidth_ = -1.0f;
    arranged_.reset();
}

float TextBlock::PreferredWidth() {
    Shape();
    return natural_.width + look_.padding.Total().x;
}

float TextBlock::PreferredHeight(float width) {
    Shape();
    if (!look_.wrap) return natural_.height + look_.padding.Total().y;
    if (std::exchange(wrappedWidth_, width) != width)
        wrappedHeight_ = layout_.Measure(width - look_.padding.Total().x).height;
    return wrappedHeight_ + look_.padding.Total().y;
}

void TextBlock::Arrange(const Rect& rect) {
    Shape();
    const Rect inner = look_.padding.Shrink(rect);
    TextLayout::Limits limits{
        .width = inner.width, .wrap = look_.wrap, .ellipsis = look_.overflow != TextOverflow::Visible};
    // A single line has plenty of air above and below, so a tight rectangle does it no harm.
    if (look_.wrap) limits.height = std::max(inner.height, look_.size * (Font::Ascent + Font::Descent));
    if (look_.overflow == TextOverflow::Shrink) {
        limits.smallestScale = look_.minSize > 0.0f ? Clamp01(look_.minSize / look_.size) : DefaultSmallestScale;
    }
    if (std::exchange(arranged_, limits) != limits) layout_.Arrange(limits);
}

Vector2 TextBlock::TopLeftOf(const TextLayout::Line& line, const Rect& rect) const {
    const Insets& padding = look_.padding;
    // The width is the line's own but the height is the whole block's, so each line is aligned by
    // itself. With 100 units inside the padding, a line of 60 and a fraction of 0.5, it starts 20
    // in.
    const Vector2 spare = rect.Size() - padding.Total() - Vector2(line.width, layout_.Height());
    return {rect.x + padding.left + spare.x * FractionFromLeft(look_.align),
            rect.Max().y - padding.top - spare.y * FractionFromTop(look_.align) - line.top};
}

Rect TextBlock::CaretRect(const Rect& rect, std::size_t index) {
    Arrange(rect);
    const TextLayout::Line& line = layout_.LineOf(index);
    const Vector2 corner = TopLeftOf(line, rect);
    return {corner.x + layout_.OffsetOf(index), corner.y - line.height, 0.0f, line.height};
}

std::size_t TextBlock::IndexAt(const Rect& rect, Vector2 point) {
    Arrange(rect);
    const float depth = TopLeftOf(layout_.Lines().front(), rect).y - point.y;
    // The depth alone picks the line; only then is the left edge known from which x has to be
    // measured.
    const TextLayout::Line& line = layout_.LineOf(layout_.IndexAt(0.0f, depth));
    return layout_.IndexAt(point.x - TopLeftOf(line, rect).x, depth);
}

void TextBlock::Paint(Painter& painter, Rect rect, Color color) {
    if (look_.split > 0.0f) rect.width *= look_.split;
    Arrange(rect);
    PaintMarks(painter, rect);
    // Each layer covers the whole text before the next begins, so one glyph's outline can't paint
    // over its neighbour's face.
    if (look_.shadow.a > 0.0f) PaintLayer(painter, rect, color, Layer::Shadow);
    if (look_.outline.a > 0.0f) PaintLayer(painter, rect, color, Layer::Outline);
    PaintLayer(painter, rect, color, Layer::Face);
}

void TextBlock::PaintLayer(Painter& painter, const Rect& rect, Color color, Layer layer) const {
    for (const TextLayout::Line& line : layout_.Lines()) {
        Vector2 pen = TopLeftOf(line, rect) - Vector2(0.0f, line.baseline);
        for (const TextLayout::Glyph& glyph : layout_.Glyphs().subspan(line.begin, line.end - line.begin)) {
            if (glyph.character.code != ' ') PaintGlyph(painter, glyph, pen, color, layer);
            pen.x += glyph.advance * layout_.Scale();
        }
        if (line.ellipsis) PaintGlyph(painter, layout_.Ellipsis(), pen, color, layer);
    }
}

// An icon beside letters of size 20 has size 25, while the capitals are 14.54 high, so its pen
// moves down by (25 - 14.54) / 2 = 5.23.
void TextBlock::PaintGlyph(Painter& painter, const TextLayout::Glyph& glyph, Vector2 pen, Color color,
                           Layer layer) const {
    const StyledCharacter& character = glyph.character;
    const float size = character.size * layout_.Scale();
    pen.x += glyph.inset * layout_.Scale();
    // An icon is centred on the capitals.
    if (character.icon) pen.y += (size / TextLayout::IconScale * Font::CapitalHeight - size) / 2.0f;
    // A tag sets the hue, but the alpha passed in still multiplies its own, so coloured words fade
    // along with the rest.
    if (character.color) color = character.color->WithAlpha(character.color->a * color.a);
    if (layer == Layer::Face) return painter.Glyph(glyph.shape, size, pen, color);

    const Color tone = layer == Layer::Shadow ? look_.shadow : look_.outline;
    // Moving by whole pixels keeps the shadow at the same part of a pixel as the face.
    if (layer == Layer::Shadow) pen += glm::round(look_.shadowOffset / painter.PixelSize()) * painter.PixelSize();
    painter.Glyph(glyph.shape, size, pen, tone.WithAlpha(tone.a * color.a),
                  look_.outline.a > 0.0f ? look_.outlineWidth : 0.0f);
}

void TextBlock::PaintMarks(Painter& painter, const Rect& rect) {
    if (marks_.caret) {
        Rect caret = CaretRect(rect, marks_.selectionBegin);
        caret.width = CaretWidth;
        painter.Box(painter.Snap(caret), 0.0f, marks_.color);
    }
    for (const TextLayout::Line& line : layout_.Lines()) {
        const std::size_t begin = std::max(line.begin, marks_.selectionBegin),
                          end = std::min(line.end, marks_.selectionEnd);
        if (begin >= end) continue;
        // CaretRect arranges again, but for the same rectangle, so the lines being walked here are
        // not rebuilt.
        Rect span = CaretRect(rect, begin);
        for (std::size_t i = begin; i < end; ++i) span.width += layout_.Glyphs()[i].advance * layout_.Scale();
        painter.Box(painter.Snap(span), 0.0f, marks_.color.WithAlpha(SelectionAlpha));
    }
}

}  // namespace engine::ui
