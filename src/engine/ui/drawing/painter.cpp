/*
 * Holds the painter's core: the mapping from a rectangle's units to pixels, and the cutting that
 * every polygon goes through. Quad and the shape methods build corners with At, and Polygon cuts
 * them to the fill's wedges and the clip before they reach the mesh. SetSlant and SetFill change
 * state that later calls use. The fill's edges are stored in pixels, so a slant has to be set
 * before the fill to affect them.
 */
#include "engine/ui/drawing/painter.h"

namespace engine::ui {
namespace {

/// Something that grows or shrinks is painted at this many sizes for each doubling.
constexpr float SizesPerOctave = 4.0f;
constexpr float SmallestZoom = 0.25f, LargestZoom = 8.0f;

}  // namespace

// The fade runs from 0 at the left to 1 at the right, or from 0 at the top to 1 at the bottom. In
// a rectangle 50 high, a point 25 below the top gets 25 / 50 = 0.5, the even mix.
Brush::Brush(Color start, Color end, const Rect& across, bool sideways)
    : from(start),
      to(end),
      origin(across.x, across.Max().y),
      slope(sideways ? Vector2(1.0f / across.width, 0.0f) : Vector2(0.0f, -1.0f / across.height)) {}

// The alignment test reads the density while it is still the plain canvas scale, so these members
// must stay declared in this order. An aligned place has a zoom of 1, and the body then leaves its
// density alone.
Painter::Painter(PaintedMesh& mesh, const Surface& surface)
    : mesh_(mesh),
      atlas_(SystemOf<Atlas>()),
      toPixels_(surface.place.toPixels),
      clip_(surface.clip),
      opacity_(surface.opacity),
      density_(surface.canvasScale),
      aligned_(toPixels_.right == Vector2(density_, 0.0f) && toPixels_.up == Vector2(0.0f, density_)) {
    const float zoom =
        Clamp(std::max(Length(toPixels_.right), Length(toPixels_.up)) / density_, SmallestZoom, LargestZoom);
    // Rounds the zoom to quarter octaves, so that something growing smoothly does not need new
    // tiles in each frame. Zoom 1.5 has a logarithm of 0.585, which becomes 0.5 and gives a factor
    // of 1.41.
    density_ *= std::exp2(std::round(std::log2(zoom) * SizesPerOctave) / SizesPerOctave);
}

Rect Painter::Snap(const Rect& rect) const {
    if (!aligned_) return rect;
    // The size is rounded by itself, so that equal things look equal wherever they are; none vanishes.
    const Vector2 size = glm::max(glm::round(rect.Size() * density_), 1.0f);
    // The extra thousandth makes halves go up in spite of small float errors. A centre at 10 with
    // size 3 gives 8.5 + 0.501, so the corner lands on 9.
    const Vector2 corner = glm::floor(toPixels_.Apply(rect.Center()) - size / 2.0f + 0.501f);
    return RectBetween(toPixels_.Undo(corner), toPixels_.Undo(corner + size));
}

// Shifts each point sideways by the slant times its height above the middle: with 0.2, a point 10
// units up moves 2 units to the right. Moving the origin back keeps the middle row in place. Snap
// no longer rounds afterwards, as pixels and tiles do not line up any more.
void Painter::SetSlant(const Rect& rect, float slant) {
    if (slant == 0.0f) return;
    toPixels_.origin -= toPixels_.right * slant * rect.Center().y;
    toPixels_.up += toPixels_.right * slant;
    aligned_ = false;
}

Painter::Edge Painter::EdgeThrough(Vector2 local, Vector2 direction) const {
    // What lies to the right of the direction is kept, also in a mirrored rectangle.
    const Vector2 point = toPixels_.Apply(local);
    const Vector2 along = toPixels_.Apply(local + direction) - point;
    const Vector2 inward = toPixels_.Apply(local + Vector2(direction.y, -direction.x)) - point;
    const Vector2 normal(along.y, -along.x);
    // For an upward direction the normal is (1, 0). Mirrored sideways, the inward vector becomes
    // (-1, 0), and the negative dot product turns the normal round.
    return {point, normal * Sign(glm::dot(normal, inward))};
}

void Painter::SetFill(const Rect& rect, float amount, FillDirection direction) {
    wedgeCount_ = 0;
    if (amount >= 1.0f) return;
    if (direction == FillDirection::Clockwise || direction == FillDirection::CounterClockwise) {
        const auto bearing = [](float turns) {
            return Vector2(std::sin(turns * 2.0f * Pi), std::cos(turns * 2.0f * Pi));
        };
        // Bearings count turns clockwise from the top. The counterclockwise fill covers the last
        // part of the turn, so an amount of 0.75 runs from 0.25 to 1.
        const float start = direction == FillDirection::Clockwise ? 0.0f : 1.0f - amount;
        // Two half planes can bound at most half a turn. Clockwise 0.75 therefore becomes one
        // wedge from 0 to 0.5 and another from 0.5 to 0.75.
        for (const float half : {0.0f, 0.5f}) {
            if (amount <= half) break;
            wedges_[wedgeCount_++] = {EdgeThrough(rect.Center(), bearing(start + half)),
                                      EdgeThrough(rect.Center(), -bearing(start + std::min(half + 0.5f, amount)))};
        }
        return;
    }
    // Indexed by the enum's value, so the four straight directions must keep this order.
    constexpr Vector2 Growth[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const Vector2 growth = Growth[static_cast<int>(direction)];
    const Edge front = EdgeThrough(rect.Center() + growth * rect.Size() * (amount - 0.5f), {growth.y, -growth.x});
    // A wedge takes two edges; the second cut along the same line removes nothing more.
    wedges_[wedgeCount_++] = {front, front};
}

Painter::Point Painter::At(Vector2 local, Vector2 uv, const Brush& brush) const {
    const Color color = brush.At(local);
    return {toPixels_.Apply(local), uv, {color.r, color.g, color.b, color.a * opacity_}};
}

void Painter::Quad(const AssetRef<Texture>& texture, const Rect& rect, Vector2 uvMin, Vector2 uvMax,
                   const Brush& brush) {
    if (!HasArea(rect)) return;
    const Vector2 min = rect.Min(), max = rect.Max();
    const Point corners[] = {At(min, uvMin, brush), At({max.x, min.y}, {uvMax.x, uvMin.y}, brush),
                             At(max, uvMax, brush), At({min.x, max.y}, {uvMin.x, uvMax.y}, brush)};
    Polygon(texture, corners);
}

// Walks round the polygon, keeps the points on the inner side and adds one where a side crosses
// the line. Distances of 3 and -1 cross at t = 0.75. A point exactly on the line is kept once,
// since a product of zero adds no crossing.
void Painter::Cut(std::vector<Point>& polygon, const Edge& edge) {
    static std::vector<Point> kept;
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from.position - edge.point, edge.normal);
        const float toSide = glm::dot(to.position - edge.point, edge.normal);
        if (fromSide >= 0.0f) kept.push_back(from);
        if (fromSide * toSide < 0.0f) {
            const float t = fromSide / (fromSide - toSide);
            kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                            glm::mix(from.color, to.color, t)});
        }
    }
    polygon.swap(kept);
}

void Painter::Polygon(const AssetRef<Texture>& texture, std::span<const Point> corners) {
    static std::vector<Point> polygon;
    static std::vector<DrawVertex> vertices;
    // Tested on the uncut corners: cutting a convex polygon to a wedge never moves it outside the
    // clip.
    const bool withinClip =
        std::ranges::all_of(corners, [&](const Point& corner) { return clip_.Contains(corner.position); });
    // Without a fill there is still one pass, with no wedge to cut to.
    for (int wedge = 0; wedge < std::max(wedgeCount_, 1); ++wedge) {
        polygon.assign(corners.begin(), corners.end());
        if (wedgeCount_ > 0) {
            for (const Edge& edge : wedges_[wedge]) Cut(polygon, edge);
        }
        if (!withinClip) {
            for (const Vector2& axis : {Vector2(1, 0), Vector2(0, 1)}) {
                Cut(polygon, {clip_.Min(), axis});
                Cut(polygon, {clip_.Max(), -axis});
            }
        }
        vertices.clear();
        for (const auto& [position, uv, color] : polygon) {
            vertices.push_back({Vector3(position, 0.0f), uv, Pixel::From({color.r, color.g, color.b, color.a})});
        }
        mesh_.AddPolygon(texture, vertices);
    }
}

}  // namespace engine::ui
