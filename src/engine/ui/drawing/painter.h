#pragma once

#include <array>
#include <optional>

#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/mesh.h"
#include "engine/ui/image.h"

namespace engine::ui {

/// A colour, or a fade between two across a rectangle.
struct Brush {
    Brush(Color plain) : from(plain), to(plain) {}
    Brush(Color start, Color end, const Rect& across, bool sideways);

    Color At(Vector2 point) const { return from == to ? from : Lerp(from, to, glm::dot(point - origin, slope)); }
    bool IsInvisible() const { return from.a <= 0.0f && to.a <= 0.0f; }

    Color from, to;
    Vector2 origin{0.0f}, slope{0.0f};
};

/// Turns boxes, pictures and glyphs, given in a rectangle's own units, into triangles in pixels. It does all clipping
/// itself, so a scroll view or a half-filled bar costs no extra draw.
class Painter {
public:
    /// Adds to the mesh.
    Painter(PaintedMesh& mesh, const Surface& surface);

    /// Moves the edges onto whole pixels, unless the rectangle is turned or scaled.
    Rect Snap(const Rect& rect) const;
    /// From now on, paints only that part of the rectangle.
    void SetFill(const Rect& rect, float amount, FillDirection direction);
    /// From now on, leans everything about the rectangle's middle.
    void SetSlant(const Rect& rect, float slant);

    void Box(const Rect& rect, float radius, const Brush& brush);
    void Outline(const Rect& rect, float radius, float width, Color color);
    void Shadow(const Rect& rect, float radius, float size, Color color);

    /// The picture fills `frame`, and the part of it within `window` is shown.
    void Picture(const Sprite& sprite, const Rect& frame, const Rect& window, float radius, const Brush& brush);
    void Picture(const AssetRef<Texture>& texture, const Rect& frame, const Rect& window, float radius,
                 const Brush& brush);
    void Symbol(char32_t icon, const Rect& frame, const Brush& brush);
    void Glyph(const Font::Glyph& glyph, float size, Vector2 pen, const Brush& brush, float outline = 0.0f);

    /// The units that one pixel takes.
    float PixelSize() const { return 1.0f / density_; }

private:
    struct Point {
        Vector2 position, uv;
        Vector4 color;
    };
    /// Keeps the side of a line, in pixels, to which the normal points.
    struct Edge {
        Vector2 point, normal;
    };
    /// What lies within both edges. A radial fill beyond one half needs two of these.
    using Wedge = std::array<Edge, 2>;

    Point At(Vector2 local, Vector2 uv, const Brush& brush) const;
    Edge EdgeThrough(Vector2 local, Vector2 direction) const;
    int ToPixels(float length) const { return RoundToInt(length * density_); }
    Atlas::Corner CornerFor(const Rect& rect, float radius) const;
    Atlas::Tile TileOf(const Sprite& sprite, Vector2 size);

    void Solid(const Rect& rect, const Brush& brush);
    void Frame(const Rect& rect, Atlas::Corner corner, const Brush& brush);
    void Sliced(const Atlas::Tile& tile, const Sprite& sprite, const Rect& rect, const Brush& brush);
    /// Three by three quads between the stops, which run from the bottom left to the top right.
    void Slices(const AssetRef<Texture>& texture, std::span<const Vector2, 4> stops, std::span<const Vector2, 4> uvs,
                bool withMiddle, const Brush& brush);
    void Quad(const AssetRef<Texture>& texture, const Rect& rect, Vector2 uvMin, Vector2 uvMax, const Brush& brush);
    void Polygon(const AssetRef<Texture>& texture, std::span<const Point> corners);
    static void Cut(std::vector<Point>& polygon, const Edge& edge);

    PaintedMesh& mesh_;
    Atlas& atlas_;
    Affine toPixels_;
    Rect clip_;
    float opacity_;
    /// Texture pixels for each unit.
    float density_;
    /// Whether texture pixels fall exactly on the screen's.
    bool aligned_;
    std::array<Wedge, 2> wedges_{};
    int wedgeCount_ = 0;
};

}  // namespace engine::ui
