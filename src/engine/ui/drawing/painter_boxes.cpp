/*
 * Paints boxes, outlines and shadows from one corner tile of the atlas. Box, Outline and Shadow
 * describe the corner in whole pixels, Frame fetches its tile and lays it round the rectangle
 * through Slices, and Solid fills what has no rounded edge. Rectangles come in the caller's units
 * and become pixels only for choosing the tile.
 */
#include "engine/ui/drawing/painter.h"

namespace engine::ui {
namespace {

/// Filling this many pixels without a texture saves more than another draw costs.
constexpr float LargeArea = 40000.0f;
constexpr int LargestCornerPart = 200;

}  // namespace

// Limits the radius to half the shorter side: a box of 100 by 20 pixels that asks for 50 gets 10.
// Taking the width as a first limit keeps a huge radius from being converted to an integer.
Atlas::Corner Painter::CornerFor(const Rect& rect, float radius) const {
    return {.radius =
                std::min(ToPixels(std::min(radius, rect.width)), ToPixels(std::min(rect.width, rect.height)) / 2)};
}

void Painter::Solid(const Rect& rect, const Brush& brush) {
    // An area of 200 by 200 pixels still uses the white tile; anything larger goes without a
    // texture.
    if (rect.width * rect.height * density_ * density_ > LargeArea) return Quad({}, rect, {}, {}, brush);
    const Atlas::Tile white = atlas_.White();
    // All corners share the tile's middle, so filtering cannot reach its edges.
    const Vector2 uv = white.Uv(white.area.Size() / 2.0f);
    Quad(*white.texture, rect, uv, uv, brush);
}

void Painter::Box(const Rect& rect, float radius, const Brush& brush) {
    if (brush.IsInvisible()) return;
    const Atlas::Corner corner = CornerFor(rect, radius);
    // A turned box goes through the atlas too, for its smooth edges.
    if (corner.radius <= 0 && toPixels_.right.y == 0.0f && toPixels_.up.x == 0.0f) return Solid(rect, brush);
    Frame(rect, corner, brush);
}

void Painter::Outline(const Rect& rect, float radius, float width, Color color) {
    Atlas::Corner corner = CornerFor(rect, radius);
    // The quarter pixel makes widths round up only from about three quarters: 1.7 pixels give 1,
    // and 1.8 give 2. A thinner line still gets one pixel.
    corner.stroke = std::max(ToPixels(width - PixelSize() / 4.0f), 1);
    if (color.a > 0.0f && width > 0.0f) Frame(rect, corner, color);
}

void Painter::Shadow(const Rect& rect, float radius, float size, Color color) {
    Atlas::Corner corner = CornerFor(rect, radius);
    corner.shadow = ToPixels(size);
    if (color.a > 0.0f && corner.shadow > 0) Frame(rect, corner, color);
}

void Painter::Slices(const AssetRef<Texture>& texture, std::span<const Vector2, 4> stops,
                     std::span<const Vector2, 4> uvs, bool withMiddle, const Brush& brush) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !withMiddle) continue;
            Quad(texture, RectBetween({stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y}),
                 {uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}, brush);
        }
    }
}

void Painter::Frame(const Rect& rect, Atlas::Corner corner, const Brush& brush) {
    // A huge corner is drawn enlarged from a smaller one.
    const int coarseness = 1 + std::max({corner.radius, corner.stroke, corner.shadow}) / LargestCornerPart;
    const auto coarse = [&](int pixels) { return (std::max(pixels, 0) + coarseness - 1) / coarseness; };
    corner = {coarse(corner.radius), coarse(corner.stroke), coarse(corner.shadow)};
    const float texel = coarseness / density_;

    // One tile serves all four corners, mirrored, and its inner end is stretched along the edges.
    const Atlas::Tile tile = atlas_.BoxCorner(corner);
    const Vector2 outside(corner.Outside() * texel);
    // Stops at the middle, so that opposite corners meet without overlapping. A radius of 8 at
    // density 1 reaches 9 inside and 1 outside, which puts the stops of a 100-unit side at -1, 9,
    // 91 and 101.
    const Vector2 inside = glm::min(Vector2(corner.Inside() * texel), rect.Size() / 2.0f);
    const Vector2 stops[] = {rect.Min() - outside, rect.Min() + inside, rect.Max() - inside, rect.Max() + outside};
    // The inner coordinate follows the limited reach, so a small box crops the tile instead of
    // squeezing it.
    const Vector2 outer = tile.Uv(Vector2(0.0f)), inner = tile.Uv((outside + inside) / texel);
    const Vector2 uvs[] = {outer, inner, inner, outer};
    Slices(*tile.texture, stops, uvs, false, brush);
    // Outlines and shadows leave the middle open; a filled box closes it here.
    if (corner.stroke == 0 && corner.shadow == 0) Solid(RectBetween(stops[1], stops[2]), brush);
}

}  // namespace engine::ui
