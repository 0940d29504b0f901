#pragma once

#include "engine/render/frame/viewpoint.h"
#include "engine/render/gpu/device.h"

namespace engine {

/// The sun's view of an area. Each pixel holds how far towards the sun the nearest caster is.
class ShadowMap {
public:
    /// Returns whether that changed anything, so that the map must be drawn again.
    bool Cover(const Bounds& area, const Vector3& sunDirection, int resolution);
    /// Moves in whole pixels, so that shadows do not crawl as the centre does.
    void CoverAround(const Vector3& centre, float radius, const Vector3& sunDirection, int resolution);

    const Viewpoint& View() const { return view_; }
    const gpu::Image& Image() const { return *image_; }
    float PixelMetres() const;
    /// The rows that take a position relative to `eye` to the map's coordinates and the value it is compared with.
    std::array<Vector4, 3> Rows(const Vector3& eye) const;

private:
    bool Aim(const Quaternion& rotation, const Vector3& centreInSunSpace, const Vector2& halfExtent, int resolution);

    Viewpoint view_;
    std::unique_ptr<gpu::Image> image_;
};

}  // namespace engine
