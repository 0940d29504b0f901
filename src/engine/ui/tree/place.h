#pragma once

#include "engine/math/math.h"

namespace engine::ui {

/// A move, turn and scale in the plane.
struct Affine {
    Vector2 origin{0.0f};
    Vector2 right{1.0f, 0.0f};
    Vector2 up{0.0f, 1.0f};

    Vector2 Apply(Vector2 point) const { return origin + right * point.x + up * point.y; }
    /// Zero where everything is scaled to nothing.
    Vector2 Undo(Vector2 point) const {
        const float area = right.x * up.y - right.y * up.x;
        const Vector2 offset = point - origin;
        if (area == 0.0f) return Vector2(0.0f);
        return Vector2(offset.x * up.y - offset.y * up.x, offset.y * right.x - offset.x * right.y) / area;
    }
    bool operator==(const Affine&) const = default;
};

inline Rect RectBetween(Vector2 min, Vector2 max) {
    return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    return RectBetween(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

inline bool HasArea(const Rect& rect) {
    return rect.width > 0.0f && rect.height > 0.0f;
}

/// A laid-out rectangle in its own units, and the way from those to pixels.
struct Place {
    Rect rect;
    Affine toPixels;

    /// The upright box of pixels around it.
    Rect Bounds() const {
        const Vector2 center = toPixels.Apply(rect.Center());
        const Vector2 half = (glm::abs(toPixels.right) * rect.width + glm::abs(toPixels.up) * rect.height) / 2.0f;
        return RectBetween(center - half, center + half);
    }
    bool operator==(const Place&) const = default;
};

}  // namespace engine::ui
