#pragma once

#include "engine/render/camera.h"

namespace engine {

/// A place and lens that a pass looks through: a camera's, a picture's or the sun's.
struct Viewpoint {
    Vector3 eye{0};
    Quaternion rotation{1, 0, 0, 0};
    /// Half the view's size one metre ahead, or anywhere when it is orthographic.
    Vector2 halfExtent{1};
    bool orthographic = false;
    float nearClip = 0.1f;
    float farClip = 1000;
    LayerMask layers = LayerMask::All();
    Background background = Background::None;
    Color backgroundColor = Colors::Black;

    static Viewpoint Of(const Camera& camera);

    Vector3 Forward() const { return rotation * Axis::Forward; }
    /// From positions relative to the eye to clip space. A perspective view has no far plane: Sees stands in for it.
    glm::dmat4 Projection() const;
    /// A pose in the world as the shaders want it.
    Matrix4 Relative(Matrix4 pose) const;
    bool Sees(const Bounds& bounds) const;
    /// How many metres one of `lines` rows of pixels covers at that distance.
    float PixelSizeAt(float distance, int lines) const;
};

}  // namespace engine
