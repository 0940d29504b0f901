#pragma once

#include "engine/math/math.h"

// Helpers for the boxes that culling works with.
namespace engine {

/// Inside out, so that whatever is included first replaces it.
inline constexpr Bounds kNoBounds{Vector3(Infinity), Vector3(-Infinity)};

inline bool IsEmpty(const Bounds& bounds) {
    return bounds.min.x > bounds.max.x;
}

inline void Include(Bounds& bounds, const Bounds& other) {
    bounds = {glm::min(bounds.min, other.min), glm::max(bounds.max, other.max)};
}

inline Bounds Transformed(const Bounds& bounds, const Matrix4& pose) {
    const Vector3 centre(pose * Vector4((bounds.min + bounds.max) * 0.5f, 1));
    const Vector3 half = (bounds.max - bounds.min) * 0.5f;
    const Vector3 reach(glm::abs(pose[0]) * half.x + glm::abs(pose[1]) * half.y + glm::abs(pose[2]) * half.z);
    return {centre - reach, centre + reach};
}

inline float DistanceTo(const Bounds& bounds, const Vector3& point) {
    return glm::distance(glm::clamp(point, bounds.min, bounds.max), point);
}

}  // namespace engine
