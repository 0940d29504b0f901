#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_style.h"

namespace engine {

namespace ui {
class TextBlock;
}

/// What becomes of a text that is too large for its rectangle. Shrink goes down to `minSize` and then cuts.
NAMED_ENUM(TextOverflow, Shrink, Ellipsis, Visible);

/// How a text is placed and decorated.
struct TextLook : TextStyle {
    /// Stands before the text.
    Icon icon;
    Alignment align = Alignment::Left;
    bool wrap = false;
    TextOverflow overflow = TextOverflow::Shrink;
    /// 0: seven tenths of `size`.
    float minSize = 0.0f;
    Insets padding;
    /// Keeps a caption to this left part of the rectangle, clear of the control beside it; 0 is all of it.
    float split = 0.0f;
    Color shadow = Colors::Clear;
    Vector2 shadowOffset{1.0f, -1.0f};
    Color outline = Colors::Clear;
    float outlineWidth = 1.0f;

    bool operator==(const TextLook&) const = default;
};

/// A label. It obeys `<b>`, `<i>`, `<size=20>`, `<color=#ff8800>` and `<icon=star>`; pass whatever a player wrote
/// through EscapeRichText. Setting the same text again costs nothing.
class Text final : public Graphic, public TextLook {
public:
    static void Describe(Type<Text>& type);

    Text();
    ~Text() override;

    std::string text;

    void SetText(const std::string& value) { text = value; }
    /// The characters that a player reads: no tags, and in upper case if shown so.
    std::string PlainText() const;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    bool TakeChange() override;
    void Paint(ui::Painter& painter, const Rect& rect, Color shown) override;

    /// The glyphs of the current text.
    ui::TextBlock& Block();

private:
    std::unique_ptr<ui::TextBlock> block_;
};

}  // namespace engine
