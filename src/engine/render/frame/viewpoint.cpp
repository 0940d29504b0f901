/*
 * Turns a camera into a plain view and answers what a pass needs from it: a projection, poses
 * relative to the eye, whether a box is in sight, and the size of a pixel. Projection leaves the
 * eye's position out, so it goes with poses from Relative.
 */
#include "engine/render/frame/viewpoint.h"

namespace engine {

Viewpoint Viewpoint::Of(const Camera& camera) {
    // With a near distance of zero, the perspective depth below would be 1 everywhere.
    constexpr float kNearestClip = 0.001f;
    return {.eye = camera.Self().Position(),
            .rotation = camera.Self().Rotation(),
            .halfExtent = camera.HalfExtentAt(1),
            .orthographic = camera.orthographic,
            .nearClip = std::max(camera.nearClip, kNearestClip),
            .farClip = camera.farClip,
            .layers = camera.cullingMask,
            .background = camera.background,
            .backgroundColor = camera.backgroundColor};
}

glm::dmat4 Viewpoint::Projection() const {
    glm::dmat4 lens(0);
    lens[0][0] = 1 / halfExtent.x;
    lens[1][1] = 1 / halfExtent.y;
    if (orthographic) {
        // Maps the near and far distances to -1 and 1. For 1 and 3 the scale is 1 and the offset
        // -2.
        lens[2][2] = 2 / (farClip - nearClip);
        lens[3][2] = -(farClip + nearClip) / (farClip - nearClip);
        lens[3][3] = 1;
    } else {
        // Depth is (z - 2 * near) / z: -1 at the near distance, 0 at twice that, and close to 1
        // far away. The indices name the column first, so lens[2][3] copies z into w for the
        // division.
        lens[2][2] = lens[2][3] = 1;
        lens[3][2] = -2 * nearClip;
    }
    return lens * glm::dmat4(glm::mat4_cast(glm::conjugate(rotation)));
}

Matrix4 Viewpoint::Relative(Matrix4 pose) const {
    // Only the translation moves; the zero keeps the pose's w at 1.
    pose[3] -= Vector4(eye, 0);
    return pose;
}

bool Viewpoint::Sees(const Bounds& bounds) const {
    const Vector3 centre = (bounds.min + bounds.max) * 0.5f - eye;
    const Vector3 half = (bounds.max - bounds.min) * 0.5f;
    const auto beyond = [&](const Vector3& outwards, float distance) {
        // Tests the box's corner that lies least far outwards: if even that one is past the plane,
        // the whole box is.
        return glm::dot(centre, outwards) - glm::dot(half, glm::abs(outwards)) > distance;
    };
    const glm::mat3 axes = glm::mat3_cast(rotation);
    for (int axis = 0; axis < 2; ++axis) {
        // Perspective side planes pass through the eye, so they lean with the view and need no
        // distance. With a half extent of 1, a point 5 m right and 3 m ahead gives 5 - 3 = 2,
        // which is outside. Boxes near an edge of the view may pass although they are out of
        // sight.
        const Vector3 slant = orthographic ? Vector3(0) : axes[2] * halfExtent[axis];
        const float distance = orthographic ? halfExtent[axis] : 0;
        if (beyond(axes[axis] - slant, distance) || beyond(-axes[axis] - slant, distance)) return false;
    }
    return !beyond(axes[2], farClip) && !beyond(-axes[2], -nearClip);
}

float Viewpoint::PixelSizeAt(float distance, int lines) const {
    // A half height of 0.5 seen at 10 m over 1000 lines gives 0.01 m. An orthographic view gives
    // the same size at every distance.
    return 2 * halfExtent.y * (orthographic ? 1 : distance) / static_cast<float>(lines);
}

}  // namespace engine
