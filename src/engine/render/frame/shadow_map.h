#pragma once

#include "engine/render/frame/viewpoint.h"
#include "engine/render/gpu/device.h"

namespace engine {

/// The sun's view of an area. Each pixel holds how far towards the sun the nearest caster is.
class ShadowMap {
public:
    /// Lays the map's pixels out along the ground's axes, so that the shadows of most roofs and walls have no steps.
    /// Returns whether that changed anything, so that the map must be drawn again.
    bool Cover(const Bounds& area, const Vector3& sunDirection, int resolution);
    /// Moves in whole pixels, so that shadows do not crawl as the centre does.
    void CoverAround(const Vector3& centre, float radius, const Vector3& sunDirection, int resolution);

    /// Sees at least what the map covers. Passes take their projection from the map instead.
    const Viewpoint& View() const { return view_; }
    /// From positions relative to the view's eye to clip space.
    glm::dmat4 Projection() const;
    const gpu::Image& Image() const { return *image_; }
    float PixelMetres() const;
    /// The rows that take a position relative to `eye` to the map's coordinates and the value it is compared with.
    std::array<Vector4, 3> Rows(const Vector3& eye) const;

private:
    /// `axes` take a position relative to `centre` to metres across and up the map.
    bool Aim(const Vector3& centre, const Vector3& sunDirection, const std::array<Vector3, 2>& axes,
             const Vector2& halfExtent, int resolution);

    Viewpoint view_;
    std::array<Vector3, 2> axes_;
    Vector2 halfExtent_;
    std::unique_ptr<gpu::Image> image_;
};

}  // namespace engine
