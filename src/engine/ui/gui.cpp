/*
 * Each drawing call adds an entry to the shared GuiQueue, which holds the rectangle, the colour
 * and what to draw there. Nothing is painted in these functions themselves.
 */
#include "engine/ui/gui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/drawing/gui_queue.h"
#include "engine/ui/tree/placement.h"

namespace engine::Gui {

void DrawTexture(const Rect& rect, const AssetRef<Sprite>& sprite, Color tint) {
    if (sprite) SystemOf<ui::GuiQueue>().Add({rect, tint, sprite});
}

void DrawTexture(const Rect& rect, const AssetRef<Texture>& texture, Color tint) {
    if (texture) SystemOf<ui::GuiQueue>().Add({rect, tint, texture});
}

void Box(const Rect& rect, Color color, float radius) {
    SystemOf<ui::GuiQueue>().Add({rect, color, ui::GuiQueue::Box{radius}});
}

TextLook LabelLook(float size) {
    TextLook look;
    look.size = size;
    look.weight = FontWeight::SemiBold;
    look.align = Alignment::Center;
    look.overflow = TextOverflow::Visible;
    look.shadow = Colors::Black.WithAlpha(0.7f);
    return look;
}

void Label(const Rect& rect, std::string_view text, Color color, const TextLook& look) {
    ui::GuiQueue& queue = SystemOf<ui::GuiQueue>();
    // The queue entry keeps only a pointer to this block, so every label takes its own from the
    // queue instead of using a local one.
    ui::TextBlock& block = queue.NextLabel();
    block.Set(text, look);
    queue.Add({rect, color, &block});
}

float Scale() {
    return ui::ScreenScale(Canvas::DefaultReference);
}

}  // namespace engine::Gui
