/*
 * A label hands its measuring, change tracking and painting to a text block. Before each of these
 * it passes the block its current text and look, so the public fields can be written at any time
 * without telling anyone.
 */
#include "engine/ui/text.h"

#include "engine/ui/text/text_block.h"

namespace engine {

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .MainField("text")
        .Field("text", &Text::text)
        .Field("size", &Text::size)
        .Field("weight", &Text::weight)
        .Field("italic", &Text::italic)
        .Field("upper", &Text::upper)
        .Field("rich", &Text::rich)
        .Field("tabular", &Text::tabular)
        .Field("letterSpacing", &Text::letterSpacing)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("icon", &Text::icon)
        .Field("align", &Text::align)
        .Field("wrap", &Text::wrap)
        .Field("overflow", &Text::overflow)
        .Field("minSize", &Text::minSize)
        .Field("padding", &Text::padding)
        .Field("split", &Text::split)
        .Field("shadow", &Text::shadow)
        .Field("shadowOffset", &Text::shadowOffset)
        .Field("outline", &Text::outline)
        .Field("outlineWidth", &Text::outlineWidth)
        .Action("SetText", &Text::SetText);
}
REGISTER_COMPONENT(Text);

Text::Text() : block_(std::make_unique<ui::TextBlock>()) {}
// Defined here, where TextBlock is a complete type, as the unique_ptr needs that to delete it.
Text::~Text() = default;

// Go through this rather than use the block directly, or it may still hold an earlier text or
// look.
ui::TextBlock& Text::Block() {
    block_->Set(text, *this);
    return *block_;
}

std::string Text::PlainText() const {
    // Repeats what Block does, because a const method cannot call it.
    block_->Set(text, *this);
    return block_->PlainText();
}

float Text::PreferredWidth() {
    return Block().PreferredWidth();
}

float Text::PreferredHeight(float width) {
    return Block().PreferredHeight(width);
}

bool Text::TakeChange() {
    return Block().TakeChange();
}

void Text::Paint(ui::Painter& painter, const Rect& rect, Color shown) {
    Block().Paint(painter, rect, shown);
}

}  // namespace engine
