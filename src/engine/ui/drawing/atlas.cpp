/*
 * Paints glyphs, box corners and small drawings once and packs them into one shared texture. Each
 * getter looks up its key and, if that is unknown, paints the pixels and passes them to Add. Large
 * drawings get textures of their own. When the shared texture is full it is emptied and the
 * generation goes up.
 */
#include "engine/ui/drawing/atlas.h"

#include "engine/ui/drawing/shape_raster.h"

namespace engine::ui {
namespace {

constexpr int FirstSide = 1024, LargestSide = 2048;
constexpr int LargestSmallDrawing = 256;
// White even where transparent, so that a sample blended across a tile's edge fades without
// darkening.
constexpr Pixel Empty{255, 255, 255, 0};

}  // namespace

Atlas::Atlas() : texture_(MakeAsset<Texture>(FirstSide, FirstSide, Empty)) {}

// Grows the texture the first time and only empties it after that. Tiles handed out earlier no
// longer match its pixels.
void Atlas::StartAfresh() {
    texture_->Reset(LargestSide, LargestSide, Empty);
    tiles_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
}

// Fills rows from left to right, with a one-pixel border round each tile. In an empty atlas a 10
// by 12 tile takes 12 by 14, has its pixels at (1, 1), and the next one starts at x 13. A picture
// too big for the first texture size yields an empty rectangle and is not remembered.
Atlas::Tile Atlas::Add(const Key& key, int width, int height, std::span<const Pixel> pixels, Vector2 offset) {
    const int paddedWidth = width + 2, paddedHeight = height + 2;
    if (paddedWidth > FirstSide || paddedHeight > FirstSide) return {&texture_, {}};
    if (shelfX_ + paddedWidth > texture_->Width()) {
        // The next row starts beyond the tallest tile of this one.
        shelfY_ += std::exchange(shelfHeight_, 0);
        shelfX_ = 0;
    }
    // Must come before the position is worked out, since it resets the row and changes the
    // texture's width.
    if (shelfY_ + paddedHeight > texture_->Height()) StartAfresh();

    const int x = shelfX_ + 1, y = shelfY_ + 1;
    shelfX_ += paddedWidth;
    shelfHeight_ = std::max(shelfHeight_, paddedHeight);
    const std::span<Pixel> target = texture_->Edit();
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(pixels.subspan(row * width, width), target.begin() + (y + row) * texture_->Width() + x);
    }
    return tiles_[key] = {&texture_, {1.0f * x, 1.0f * y, 1.0f * width, 1.0f * height}, offset};
}

Atlas::Tile Atlas::White() {
    constexpr int Side = 2;
    const Key key{WhiteKind};
    if (const auto known = tiles_.find(key); known != tiles_.end()) return known->second;
    return Add(key, Side, Side, std::vector(Side * Side, Pixel{255, 255, 255, 255}));
}

// `size` and `outline` count half units, so 25 draws at 12.5. Whole numbers make the key match
// exactly.
Atlas::Tile Atlas::Glyph(Font& font, std::uint32_t index, int size, int shift, int outline) {
    const Key key{FirstFontKind + font.Id(), static_cast<int>(index), size, shift, outline};
    if (const auto known = tiles_.find(key); known != tiles_.end()) return known->second;
    const Font::Bitmap bitmap = font.Draw(index, size / 2.0f, 1.0f * shift / SubpixelSteps, outline / 2.0f);
    std::vector<Pixel> pixels;
    for (const std::uint8_t coverage : bitmap.coverage) pixels.push_back({255, 255, 255, coverage});
    return Add(key, bitmap.width, bitmap.height, pixels, Vector2(bitmap.left, bitmap.top - bitmap.height));
}

// With Outside 4 and Inside 11 the tile's side is 16 and the box is 64 long, so its other corners
// stay out of the picture.
Atlas::Tile Atlas::BoxCorner(const Corner& corner) {
    const Key key{CornerKind, corner.radius, corner.stroke, corner.shadow};
    if (const auto known = tiles_.find(key); known != tiles_.end()) return known->second;

    // The box goes on far beyond the tile's top and right, and one more pixel there serves the stretched edges.
    const int side = corner.Outside() + corner.Inside() + 1;
    const auto box = [&](float inset) {
        SpriteShape shape;
        const float edge = corner.Outside() + inset, length = 4.0f * side;
        shape.rect = {edge, side - edge - length, length, length};
        shape.radius = std::max(corner.radius - inset, 0.0f);
        return shape;
    };
    std::vector shapes{box(0.0f)};
    shapes.front().soft = 2.0f * corner.shadow;
    // The second shape cuts out the middle. Radius 8 with stroke 2 erases a box inset by 2 with
    // radius 6, leaving an even ring; with a shadow and no stroke the whole box is cut and only
    // the shadow around it remains.
    if (corner.stroke > 0 || corner.shadow > 0) shapes.emplace_back(box(corner.stroke)).erase = true;
    return Add(key, side, side, RasterizeShapes(shapes, Vector2(side), side, side));
}

// Sizes are part of the key, so each one is painted separately. A stretched sprite is capped at
// 256 and never reaches LargeDrawing.
Atlas::Tile Atlas::Drawing(const Sprite& sprite, int width, int height) {
    // What is stretched is a soft wash over a large area, and needs few pixels.
    const int most = sprite.stretch ? LargestSmallDrawing : LargestSide;
    width = ClampInt(width, 1, most);
    height = ClampInt(height, 1, most);
    if (std::max(width, height) > LargestSmallDrawing) return LargeDrawing(sprite, width, height);

    const Key key{DrawingKind, sprite.Id(), width, height};
    if (const auto known = tiles_.find(key); known != tiles_.end()) return known->second;
    return Add(key, width, height, RasterizeShapes(sprite.shapes, sprite.size, width, height));
}

// Keeps one texture for each sprite. Painted 400 wide, it serves requests up to 500 and is
// repainted at 501; smaller requests reuse it however small. The tile covers the whole texture,
// whatever size was asked for.
Atlas::Tile Atlas::LargeDrawing(const Sprite& sprite, int width, int height) {
    // Painting one takes a while, so a drawing that is only growing or shrinking on the screen keeps its pixels.
    constexpr float Tolerance = 1.25f;
    AssetRef<Texture>& texture = largeDrawings_[sprite.Id()];
    if (!texture || width > texture->Width() * Tolerance || height > texture->Height() * Tolerance) {
        texture = MakeAsset<Texture>(width, height);
        std::ranges::copy(RasterizeShapes(sprite.shapes, sprite.size, width, height), texture->Edit().begin());
    }
    return {&texture, {0.0f, 0.0f, texture->Size().x, texture->Size().y}};
}

}  // namespace engine::ui
