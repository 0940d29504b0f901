/*
 * Places the sun's orthographic view over an area and derives from it the matrices that draw and
 * read a shadow map. Cover and CoverAround each choose a centre, a pair of axes and half extents,
 * and hand them to Aim, which stores them and replaces the image when the resolution changes.
 * Projection, Rows and PixelMetres then work from that stored state, so one of the two must have
 * run first.
 */
#include "engine/render/frame/shadow_map.h"

namespace engine {
namespace {

/// Casters count this far before and behind the map's centre.
constexpr float kReach = 500;
/// The sine of the lowest sun; a lower one casts its shadows from there.
constexpr float kLowestSun = 0.1f;

}  // namespace

// Returns false, leaving everything as it was, when nothing differs. The sun's direction is not
// compared itself: both callers derive the axes from it, so a turned sun shows up there. The half
// extent is compared with `halfExtent_`, because Cover widens the one in `view_` afterwards.
bool ShadowMap::Aim(const Vector3& centre, const Vector3& sunDirection, const std::array<Vector3, 2>& axes,
                    const Vector2& halfExtent, int resolution) {
    const bool resized = !image_ || image_->Size().x != resolution;
    if (!resized && centre == view_.eye && axes == axes_ && halfExtent == halfExtent_) return false;
    if (resized) image_ = std::make_unique<gpu::Image>(gpu::ImageKind::DistanceTarget, resolution, resolution);
    axes_ = axes;
    halfExtent_ = halfExtent;
    view_ = {.eye = centre,
             .rotation = LookRotation(sunDirection),
             .halfExtent = halfExtent,
             .orthographic = true,
             .nearClip = -kReach,
             .farClip = kReach};
    return true;
}

bool ShadowMap::Cover(const Bounds& area, const Vector3& sunDirection, int resolution) {
    // How far light travels sideways for each metre it falls. For a sun direction of (0.6, -0.8,
    // 0) this is (0.75, -1, 0), so the first axis becomes (1, 0.75, 0): a point 4 m up at x = 0
    // and its shadow at x = 3 both land 3 m across the map.
    const Vector3 fall = sunDirection / std::max(-sunDirection.y, kLowestSun);
    const std::array<Vector3, 2> axes{Vector3(1, fall.x, 0), Vector3(0, fall.z, 1)};
    const Vector3 half = area.Size() / 2.0f;
    // The furthest that any corner reaches along each axis. With the first axis above and a half
    // size of (10, 2, 10), the map needs 10 + 0.75 * 2 = 11.5 m across.
    const Vector2 halfExtent{Dot(glm::abs(axes[0]), half), Dot(glm::abs(axes[1]), half)};
    const bool changed = Aim(area.Center(), sunDirection, axes, halfExtent, resolution);
    // The map's axes are slanted against the view's, so culling uses the radius of the circle
    // round the map's rectangle. This must follow Aim, which writes the plain extent.
    view_.halfExtent = Vector2(Length(halfExtent));
    return changed;
}

void ShadowMap::CoverAround(const Vector3& centre, float radius, const Vector3& sunDirection, int resolution) {
    const Quaternion rotation = LookRotation(sunDirection);
    const float pixel = 2 * radius / static_cast<float>(resolution);
    // The centre is rounded down to whole pixels in the sun's own space and then turned back. With
    // a radius of 32 and 1024 pixels, a pixel is 0.0625 m, and 1.03 m to the right becomes 1.0.
    Aim(rotation * (glm::floor(Inverse(rotation) * centre / pixel) * pixel), sunDirection,
        {rotation * Axis::Right, rotation * Axis::Up}, Vector2(radius), resolution);
}

glm::dmat4 ShadowMap::Projection() const {
    // The transpose turns the three vectors into rows. Each divides by its own reach, so the edges
    // of the map and the depths of -500 and 500 m come out as -1 and 1.
    return glm::transpose(glm::dmat3(axes_[0] / halfExtent_.x, axes_[1] / halfExtent_.y, view_.Forward() / kReach));
}

float ShadowMap::PixelMetres() const {
    return 2 * std::max(halfExtent_.x, halfExtent_.y) / static_cast<float>(image_->Size().x);
}

std::array<Vector4, 3> ShadowMap::Rows(const Vector3& eye) const {
    const auto row = [&](const Vector3& axis, float atCentre) {
        // The last component moves the origin from `eye` to the map's centre, then adds the value
        // wanted at that centre.
        return Vector4(axis, Dot(axis, eye - view_.eye) + atCentre);
    };
    // Across and up, -halfExtent..halfExtent becomes 0..1. The third row grows towards the sun:
    // 500 at the centre, 1000 at the end nearest the sun.
    return {row(axes_[0] / (2 * halfExtent_.x), 0.5f), row(axes_[1] / (2 * halfExtent_.y), 0.5f),
            row(-view_.Forward(), kReach)};
}

}  // namespace engine
