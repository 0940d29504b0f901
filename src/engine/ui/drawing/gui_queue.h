#pragma once

#include <deque>
#include <variant>

#include "engine/ui/drawing/mesh.h"
#include "engine/ui/text/text_block.h"

namespace engine::ui {

/// What the immediate GUI was asked to draw in this frame.
class GuiQueue : public System {
public:
    struct Box {
        float radius = 0.0f;
    };
    struct Command {
        /// Pixels from the screen's top left.
        Rect rect;
        Color color;
        std::variant<Box, AssetRef<Sprite>, AssetRef<Texture>, TextBlock*> content;
    };

    void Run(Phase phase) override;

    void Add(Command command) { commands_.push_back(std::move(command)); }
    /// The n-th label of a frame gets the block of the n-th label of the frame before, and mostly its glyphs too.
    TextBlock& NextLabel();
    std::vector<std::string> Texts() const;
    void Draw();

private:
    std::vector<Command> commands_;
    std::deque<TextBlock> labels_;
    std::size_t labelCount_ = 0;
    PaintedMesh mesh_;
};

}  // namespace engine::ui
