#pragma once

#include <map>
#include <span>

#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/font.h"

namespace engine::ui {

/// One texture for all glyphs, icons, corners and small drawings, so that a screen takes only a few draws. Each is
/// painted when it is first needed; a full atlas starts afresh.
class Atlas : public System {
public:
    /// A picture in a texture. Around it lies an empty pixel.
    struct Tile {
        const AssetRef<Texture>* texture = nullptr;
        /// In pixels, from the texture's top left.
        Rect area;
        /// From a glyph's pen position to the bottom left of the area.
        Vector2 offset{0.0f};

        /// The texture coordinates of a point measured up from the area's bottom left.
        Vector2 Uv(Vector2 pixels) const {
            return Vector2(area.x + pixels.x, area.y + area.height - pixels.y) / (*texture)->Size();
        }
    };

    /// A quarter of a rounded box, in whole pixels: filled, or only its outline, or only the shadow around it.
    struct Corner {
        int radius = 0;
        int stroke = 0;
        int shadow = 0;

        /// How far the tile reaches outside and inside the box's edge.
        int Outside() const { return shadow + 1; }
        int Inside() const { return std::max(radius, stroke) + shadow + 1; }
    };

    static constexpr int SubpixelSteps = 3;
    static constexpr float LargestGlyph = 256.0f;

    Atlas();

    /// Changes when the tiles handed out so far become void.
    int Generation() const { return generation_; }

    /// `size` and `outline` count in half pixels, `shift` in subpixel steps.
    Tile Glyph(Font& font, std::uint32_t index, int size, int shift, int outline);
    /// The box's bottom left corner.
    Tile BoxCorner(const Corner& corner);
    Tile Drawing(const Sprite& sprite, int width, int height);
    Tile White();

private:
    enum Kind { WhiteKind, CornerKind, DrawingKind, FirstFontKind };
    using Key = std::array<int, 5>;

    Tile Add(const Key& key, int width, int height, std::span<const Pixel> pixels, Vector2 offset = Vector2(0.0f));
    Tile LargeDrawing(const Sprite& sprite, int width, int height);
    void StartAfresh();

    AssetRef<Texture> texture_;
    std::map<Key, Tile> tiles_;
    std::map<int, AssetRef<Texture>> largeDrawings_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int generation_ = 0;
};

}  // namespace engine::ui
