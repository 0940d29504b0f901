/*
 * Gathers the immediate GUI's commands and paints them all into one mesh for the screen. The Input
 * phase empties the queue, while Draw leaves it untouched, so the same commands can be painted
 * twice in a frame. Label blocks outlive the frame and are handed out again in the same order.
 */
#include "engine/ui/drawing/gui_queue.h"

#include "engine/platform/screen.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/gui.h"

namespace engine::ui {

void GuiQueue::Run(Phase phase) {
    if (phase != Phase::Input) return;
    commands_.clear();
    labelCount_ = 0;
}

// Commands hold pointers to these blocks. A deque keeps them valid when it grows at the end, which
// a vector would not.
TextBlock& GuiQueue::NextLabel() {
    if (labelCount_ == labels_.size()) labels_.emplace_back();
    return labels_[labelCount_++];
}

std::vector<std::string> GuiQueue::Texts() const {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < labelCount_; ++i) texts.push_back(labels_[i].PlainText());
    return texts;
}

void GuiQueue::Draw() {
    const float scale = Gui::Scale();
    const Rect screen = RectBetween(Vector2(0.0f), Screen::Size());
    mesh_.Clear();
    Painter painter(mesh_, {{screen, {Vector2(0.0f), {scale, 0.0f}, {0.0f, scale}}}, screen, 1.0f, scale});
    for (const auto& [pixels, color, content] : commands_) {
        // Flips from top-down to bottom-up: on a screen 1080 high, a rectangle at y 10 with height
        // 20 gets its bottom at 1050.
        const Vector2 corner(pixels.x, screen.height - pixels.Max().y);
        const Rect exact = RectBetween(corner / scale, (corner + pixels.Size()) / scale), rect = painter.Snap(exact);
        // Text is painted before the area test, so a label with an empty rectangle still shows.
        if (const auto* label = std::get_if<TextBlock*>(&content)) (*label)->Paint(painter, exact, color);
        if (!HasArea(exact)) continue;
        if (const auto* box = std::get_if<Box>(&content)) painter.Box(rect, box->radius / scale, color);
        if (const auto* sprite = std::get_if<AssetRef<Sprite>>(&content))
            painter.Picture(**sprite, rect, rect, 0.0f, color);
        if (const auto* texture = std::get_if<AssetRef<Texture>>(&content))
            painter.Picture(*texture, rect, rect, 0.0f, color);
    }
    mesh_.AddToScreen();
}

}  // namespace engine::ui
