#include "engine/render/frame/shadow_map.h"

#include "engine/render/frame/bounds.h"

namespace engine {
namespace {

/// Casters count this far before and behind the map's centre.
constexpr float kReach = 500;

}  // namespace

bool ShadowMap::Aim(const Quaternion& rotation, const Vector3& centreInSunSpace, const Vector2& halfExtent,
                    int resolution) {
    const Vector3 eye = rotation * centreInSunSpace;
    const bool resized = !image_ || image_->Size().x != resolution;
    if (!resized && rotation == view_.rotation && eye == view_.eye && halfExtent == view_.halfExtent) return false;
    if (resized) image_ = std::make_unique<gpu::Image>(gpu::ImageKind::DistanceTarget, resolution, resolution);
    view_ = {.eye = eye,
             .rotation = rotation,
             .halfExtent = halfExtent,
             .orthographic = true,
             .nearClip = -kReach,
             .farClip = kReach};
    return true;
}

bool ShadowMap::Cover(const Bounds& area, const Vector3& sunDirection, int resolution) {
    // With the world's z axis upright in the map, a rectangular area wastes the least of it.
    const Quaternion rotation = LookRotation(sunDirection, Axis::Forward);
    const Bounds seen = Transformed(area, glm::mat4_cast(Inverse(rotation)));
    return Aim(rotation, seen.Center(), Vector2(seen.Size()) / 2.0f, resolution);
}

void ShadowMap::CoverAround(const Vector3& centre, float radius, const Vector3& sunDirection, int resolution) {
    const Quaternion rotation = LookRotation(sunDirection);
    const float pixel = 2 * radius / static_cast<float>(resolution);
    Aim(rotation, glm::floor(Inverse(rotation) * centre / pixel) * pixel, Vector2(radius), resolution);
}

float ShadowMap::PixelMetres() const {
    return 2 * std::max(view_.halfExtent.x, view_.halfExtent.y) / static_cast<float>(image_->Size().x);
}

std::array<Vector4, 3> ShadowMap::Rows(const Vector3& eye) const {
    const auto row = [&](const Vector3& axis, float scale, float atCentre) {
        const Vector3 direction = view_.rotation * axis * scale;
        return Vector4(direction, Dot(direction, eye - view_.eye) + atCentre);
    };
    return {row(Axis::Right, 0.5f / view_.halfExtent.x, 0.5f), row(Axis::Up, 0.5f / view_.halfExtent.y, 0.5f),
            row(Axis::Back, 1, kReach)};
}

}  // namespace engine
