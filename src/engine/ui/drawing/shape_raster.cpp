/*
 * Turns vector shapes into pixels by measuring, at each pixel's centre, a signed distance to the
 * shape and converting it into coverage. RasterizeShapes makes one Page and paints the shapes onto
 * it in order, so later ones cover or erase earlier ones. Paint turns the pixel back into the
 * shape's own position, asks Distance how far off it lies, and passes the coverage to Blend. The
 * page holds premultiplied floats until Pixels divides the alpha out at the end.
 */
#include "engine/ui/drawing/shape_raster.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <limits>

namespace engine::ui {
namespace {

constexpr float Far = std::numeric_limits<float>::max();

// Projects the point onto the segment and clamps to its ends. A segment of zero length would
// divide by zero, so it counts as the point `from`.
float SegmentDistance(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const float length = glm::dot(along, along);
    const float t = length > 0.0f ? std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - from - along * t);
}

// Fewer than two points make no segment, and the result stays at Far.
float LineDistance(Vector2 point, std::span<const Vector2> points) {
    float nearest = Far;
    for (std::size_t i = 1; i < points.size(); ++i) {
        nearest = std::min(nearest, SegmentDistance(point, points[i - 1], points[i]));
    }
    return nearest;
}

// Needs at least one corner, which Distance checks. The outline closes itself by starting from the
// last corner. Each edge that crosses the point's height to its right flips `inside`, so where the
// outline overlaps itself an even number of crossings counts as outside.
float PolygonDistance(Vector2 point, std::span<const Vector2> corners) {
    float nearest = Far;
    bool inside = false;
    Vector2 from = corners.back();
    for (const Vector2& to : corners) {
        nearest = std::min(nearest, SegmentDistance(point, from, to));
        const bool crosses = (from.y > point.y) != (to.y > point.y);
        if (crosses && point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) inside = !inside;
        from = to;
    }
    return inside ? -nearest : nearest;
}

// Shrinks the box by the radius, measures to that, then takes the radius off again, so rounding
// stays within `size`. For a 10 by 4 box with radius 1, the centre gives `beyond` (-4, -1) and a
// distance of -1 - 1 = -2, the way to the nearest side.
float BoxDistance(Vector2 point, Vector2 corner, Vector2 size, float radius) {
    const Vector2 beyond = glm::abs(point - corner - size / 2.0f) - size / 2.0f + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

/// Distance to the wedge between two bearings, in degrees clockwise from straight up.
float WedgeDistance(Vector2 offset, float from, float to) {
    const float bearing = glm::degrees(std::atan2(offset.x, -offset.y));
    // The remainder brings the angle from the wedge's middle into -180 to 180, so a wedge from 350
    // to 370 also holds bearing 5. The result is an arc length, which can exceed the straight
    // distance.
    const float beyond = std::abs(std::remainder(bearing - (from + to) / 2.0f, 360.0f)) - std::abs(to - from) / 2.0f;
    return glm::radians(beyond) * glm::length(offset);
}

/// Negative inside the painted part of the shape.
float Distance(const SpriteShape& shape, Vector2 point) {
    // A line ignores the radius and arc and is at least one unit wide.
    if (!shape.line.empty()) return LineDistance(point, shape.line) - std::max(shape.stroke, 1.0f) / 2.0f;
    const Vector2 center(shape.circle.x, shape.circle.y);
    float distance = 0.0f;
    if (!shape.polygon.empty()) {
        // Unlike a box's, a polygon's radius grows the shape outwards, rounding its corners.
        distance = PolygonDistance(point, shape.polygon) - shape.radius;
    } else if (shape.circle.z > 0.0f) {
        distance = glm::length(point - center) - shape.circle.z;
    } else {
        distance = BoxDistance(point, shape.rect.Min(), shape.rect.Size(), shape.radius);
    }
    // Keeps a band centred on the edge: with a stroke of 4, a point 1 inside gives 1 - 2 = -1 and
    // is painted, while one 3 away gives 1 and is not.
    if (shape.stroke > 0.0f) distance = std::abs(distance) - shape.stroke / 2.0f;
    // Equal bearings mean no cut. The larger distance keeps only what lies in both shape and
    // wedge, whose tip is the circle's centre even for a polygon or box.
    if (shape.arc.x != shape.arc.y)
        distance = std::max(distance, WedgeDistance(point - center, shape.arc.x, shape.arc.y));
    return distance;
}

class Page {
public:
    Page(Vector2 size, int width, int height)
        : size_(size),
          width_(width),
          height_(height),
          unitsPerPixel_(size / Vector2(width, height)),
          pixels_(static_cast<std::size_t>(width) * height, glm::vec4(0.0f)) {}

    void Paint(const SpriteShape& shape, float degrees) {
        const float cosine = std::cos(glm::radians(degrees));
        const float sine = std::sin(glm::radians(degrees));
        const float edge = std::max(std::min(unitsPerPixel_.x, unitsPerPixel_.y), shape.soft);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const Vector2 offset = (Vector2(x, y) + 0.5f) * unitsPerPixel_ - size_ / 2.0f;
                // Rotates the pixel against the shape's turn, which makes the shape appear turned
                // clockwise about the page's centre. At 90 degrees the offset (1, 0) samples (0,
                // -1), so what was drawn at the top shows at the right.
                const Vector2 turned(offset.x * cosine + offset.y * sine, offset.y * cosine - offset.x * sine);
                const float distance = Distance(shape, turned + size_ / 2.0f) * (shape.outside ? -1.0f : 1.0f);
                if (distance < edge / 2.0f) {
                    // Coverage falls from 1 at half an edge inside to 0 at half an edge outside.
                    // With an edge of 1, a distance of 0.25 gives 0.25.
                    const float coverage = std::min(0.5f - distance / edge, 1.0f);
                    Blend(shape, shape.soft > 0.0f ? glm::smoothstep(0.0f, 1.0f, coverage) : coverage, x, y);
                } else {
                    // Nothing of the shape lies nearer than its distance; half of it allows for the wedge's estimate.
                    x += static_cast<int>(std::min((distance - edge / 2.0f) / unitsPerPixel_.x / 2.0f, 1.0f * width_));
                }
            }
        }
    }

    /// `blank` colours the empty pixels, so that filtering does not darken the edges.
    std::vector<Pixel> Pixels(glm::vec3 blank) const {
        std::vector<Pixel> result;
        result.reserve(pixels_.size());
        for (const glm::vec4& pixel : pixels_) {
            const glm::vec3 straight = pixel.a > 0.0f ? glm::vec3(pixel) / pixel.a : blank;
            result.push_back(Pixel::From({straight.r, straight.g, straight.b, pixel.a}));
        }
        return result;
    }

private:
    void Blend(const SpriteShape& shape, float coverage, int x, int y) {
        glm::vec4& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
        const float alpha = coverage * shape.color.a;
        // Erasing stops after this step; scaling all four premultiplied channels thins the paint
        // without changing its hue.
        pixel *= 1.0f - alpha;
        if (!shape.erase) pixel += glm::vec4(shape.color.r, shape.color.g, shape.color.b, 1.0f) * alpha;
    }

    Vector2 size_;
    int width_;
    int height_;
    Vector2 unitsPerPixel_;
    std::vector<glm::vec4> pixels_;  ///< Premultiplied.
};

}  // namespace

std::vector<Pixel> RasterizeShapes(std::span<const SpriteShape> shapes, Vector2 page, int width, int height) {
    Page painted(page, width, height);
    for (const SpriteShape& shape : shapes) {
        // Spreads the copies evenly over a full circle: a repeat of 4 adds 0, 90, 180 and 270
        // degrees. A repeat of 0 paints nothing.
        for (int copy = 0; copy < shape.repeat; ++copy) painted.Paint(shape, shape.turn + 360.0f * copy / shape.repeat);
    }
    const Color first = shapes.empty() ? Colors::White : shapes.front().color;
    return painted.Pixels({first.r, first.g, first.b});
}

}  // namespace engine::ui
