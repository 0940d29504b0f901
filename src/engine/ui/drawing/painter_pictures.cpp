/*
 * Paints glyphs, icons and sprites. Picture picks the way a sprite is shown, TileOf finds its
 * source, which is the sprite's own texture or a tile from the atlas, and the result goes out as
 * quads or, for a picture with rounded corners, as polygons. Tile sizes are rounded so that tiles
 * can be shared, and the quads make up for the difference in scale.
 */
#include "engine/ui/drawing/painter.h"

namespace engine::ui {
namespace {

/// Above this size in pixels a glyph gains nothing from lying between two pixels.
constexpr float LargestSubpixelGlyph = 28.0f;
/// Drawings up to this many pixels are painted at exactly their size, larger ones in steps.
constexpr int LargestExactDrawing = 96, DrawingStep = 16;
constexpr int CornerSegments = 6;

}  // namespace

void Painter::Glyph(const Font::Glyph& glyph, float size, Vector2 pen, const Brush& brush, float outline) {
    const float wanted = size * density_;
    const float pixels = std::min(wanted, Atlas::LargestGlyph);
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(pixels >= 1.0f)) return;
    // Units for each pixel of the tile. A glyph wanted at 512 pixels is painted at 256 and shown
    // at twice that size.
    const float texel = wanted / pixels / density_;

    int shift = 0;
    if (aligned_) {
        const Vector2 exact = toPixels_.Apply(pen);
        const int steps = pixels <= LargestSubpixelGlyph && glyph.font != &Font::Icons() ? Atlas::SubpixelSteps : 1;
        // Rounds to the nearest third of a pixel for small text. At x 10.4 the pen goes to 10 with
        // shift 1; at 10.9 the added sixth carries it to 11 with shift 0, as there is no third
        // step. The height goes to a whole pixel.
        const Vector2 whole = glm::floor(exact + Vector2(0.5f / steps, 0.501f));
        shift = ClampInt(RoundToInt((exact.x - whole.x) * steps), 0, steps - 1);
        pen = toPixels_.Undo(whole);
    }
    // The outline rounds up, so that a thin one does not vanish.
    const Atlas::Tile tile =
        atlas_.Glyph(*glyph.font, glyph.index, RoundToInt(pixels * 2.0f), shift, CeilToInt(outline / texel * 2.0f));
    if (!HasArea(tile.area)) return;
    // Half of the empty border comes along when it is filtered, or the edges would be cut hard.
    const Vector2 min(aligned_ ? 0.0f : -0.5f), max = tile.area.Size() - min;
    Quad(*tile.texture, RectBetween(pen + (tile.offset + min) * texel, pen + (tile.offset + max) * texel), tile.Uv(min),
         tile.Uv(max), brush);
}

void Painter::Symbol(char32_t icon, const Rect& frame, const Brush& brush) {
    // An icon fills the square of one em above its baseline.
    const float side = std::min(frame.width, frame.height);
    Glyph(Font::Icons().Find(icon), side, frame.Center() - side / 2.0f, brush);
}

// A tile from the sprite's own texture points into the sprite and must not outlive it. For
// drawings, 90 pixels stay 90, while 100 become 112, so that a growing drawing keeps its tile for
// several sizes.
Atlas::Tile Painter::TileOf(const Sprite& sprite, Vector2 size) {
    if (sprite.texture) return {&sprite.texture, RectBetween(Vector2(0.0f), sprite.texture->Size())};
    const auto pixels = [&](float length) {
        const int exact = ToPixels(length);
        return exact <= LargestExactDrawing ? exact : (exact + DrawingStep - 1) / DrawingStep * DrawingStep;
    };
    return atlas_.Drawing(sprite, pixels(size.x), pixels(size.y));
}

// The first match decides. An icon ignores the window and the radius, a sprite with borders is
// stretched over the window instead of the frame, and a drawing ignores the radius.
void Painter::Picture(const Sprite& sprite, const Rect& frame, const Rect& window, float radius, const Brush& brush) {
    if (sprite.icon) return Symbol(sprite.icon.Code(), frame, brush);
    // The tile is asked for at the sprite's own size, so the rectangle's size does not call for
    // new ones.
    if (sprite.border != Insets{}) return Sliced(TileOf(sprite, sprite.size), sprite, window, brush);
    if (sprite.texture) return Picture(sprite.texture, frame, window, radius, brush);

    const Atlas::Tile tile = TileOf(sprite, frame.Size());
    // An enlarged drawing must not fade into the empty pixels around its tile.
    const bool exact = ToPixels(frame.width) == tile.area.width && ToPixels(frame.height) == tile.area.height;
    // Half a pixel is left out on each side when the sizes differ.
    const Vector2 first(exact ? 0.0f : 0.5f), last = tile.area.Size() - first;
    const auto uv = [&](Vector2 point) { return tile.Uv(glm::mix(first, last, (point - frame.Min()) / frame.Size())); };
    const Rect shown = Intersection(frame, window);
    Quad(*tile.texture, shown, uv(shown.Min()), uv(shown.Max()), brush);
}

void Painter::Sliced(const Atlas::Tile& tile, const Sprite& sprite, const Rect& rect, const Brush& brush) {
    const Vector2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
    // Borders that do not fit shrink together: 20 and 20 in a width of 30 are scaled by 0.75 to 15
    // each. They never grow, and the lower limit of 1 avoids a division by zero. The texture
    // coordinates stay whole, so borders are compressed and not cropped.
    const Vector2 squeeze = glm::min(rect.Size() / glm::max(low + high, 1.0f), 1.0f);
    const Vector2 texels = tile.area.Size() / sprite.NaturalSize();
    const Vector2 stops[] = {rect.Min(), rect.Min() + low * squeeze, rect.Max() - high * squeeze, rect.Max()};
    const Vector2 uvs[] = {tile.Uv(Vector2(0.0f)), tile.Uv(low * texels), tile.Uv(tile.area.Size() - high * texels),
                           tile.Uv(tile.area.Size())};
    Slices(*tile.texture, stops, uvs, true, brush);
}

void Painter::Picture(const AssetRef<Texture>& texture, const Rect& frame, const Rect& window, float radius,
                      const Brush& brush) {
    const Rect shown = Intersection(frame, window);
    // Units run upwards and texture coordinates downwards, hence the flipped height.
    const auto uv = [&](Vector2 point) { return Vector2(point.x - frame.x, frame.Max().y - point.y) / frame.Size(); };
    // The corners are those of the visible part, not of the frame. An empty part ends with a
    // radius of zero or less and goes to Quad, which drops it.
    radius = std::min({radius, shown.width / 2.0f, shown.height / 2.0f});
    if (radius < PixelSize()) return Quad(texture, shown, uv(shown.Min()), uv(shown.Max()), brush);

    // The rounded rim, and around it a pixel that fades out.
    constexpr int LargeRadius = 16;
    const int segments = ToPixels(radius) > LargeRadius ? 3 * CornerSegments : CornerSegments;
    static std::vector<Point> rim, fringe;
    rim.clear();
    fringe.clear();
    for (int quarter = 0; quarter < 4; ++quarter) {
        // The quarters go counterclockwise from the top right, matching the angle below. Each
        // starts at the angle where the last one ended but around another centre, and the gap
        // between them forms the straight side.
        const Vector2 side(quarter == 0 || quarter == 3 ? 1.0f : -1.0f, quarter < 2 ? 1.0f : -1.0f);
        const Vector2 center = shown.Center() + side * (shown.Size() / 2.0f - radius);
        for (int step = 0; step <= segments; ++step) {
            const float angle = (quarter + 1.0f * step / segments) * Pi / 2.0f;
            const Vector2 outward(std::cos(angle), std::sin(angle));
            // The rim lies half a pixel inside the true edge and the fringe half a pixel outside,
            // so the fade is centred on the edge.
            const Vector2 point = center + outward * (radius - PixelSize() / 2.0f);
            rim.push_back(At(point, uv(point), brush));
            // Takes the rim's texture coordinates, so that nothing beyond the picture is sampled.
            fringe.emplace_back(At(point + outward * PixelSize(), uv(point), brush)).color.a = 0.0f;
        }
    }
    Polygon(texture, rim);
    // Joins neighbouring points of rim and fringe into quads; the remainder closes the ring from
    // the last point to the first.
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const std::size_t next = (i + 1) % rim.size();
        Polygon(texture, std::array{rim[i], fringe[i], fringe[next], rim[next]});
    }
}

}  // namespace engine::ui
