#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/frame/scenery.h"
#include "engine/render/texture.h"

namespace engine {

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("background", &Camera::background)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("postProcessing", &Camera::postProcessing)
        .Field("renderScale", &Camera::renderScale)
        .Field("pixelated", &Camera::pixelated);
}

REGISTER_COMPONENT(Camera);

const std::vector<Camera*>& Camera::All() {
    return SystemOf<Scenery>().cameras;
}

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : All()) {
        if (camera->Self().HasTag("MainCamera")) main = camera;
    }
    return main;
}

Ref<Camera> Camera::OnScreen() {
    Camera* deepest = nullptr;
    for (Camera* camera : All()) {
        if (camera->targetTexture || camera->background == Background::None) continue;
        if (!deepest || camera->depth >= deepest->depth) deepest = camera;
    }
    return deepest;
}

void Camera::OnEnable() {
    SystemOf<Scenery>().cameras.push_back(this);
}
void Camera::OnDisable() {
    std::erase(SystemOf<Scenery>().cameras, this);
}

Vector2 Camera::PixelSize() const {
    return glm::max(targetTexture ? targetTexture->Size() : Screen::Size(), 1.0f);
}
float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Vector2 Camera::HalfExtentAt(float distance) const {
    const float halfAngle = Clamp(fieldOfView, 0.1f, 179.0f) * DegreesToRadians / 2;
    return Vector2(Aspect(), 1) * (orthographic ? orthographicSize : std::tan(halfAngle) * distance);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = Inverse(Self().Rotation()) * (world - Self().Position());
    const Vector2 extent = HalfExtentAt(local.z);
    if (extent.y == 0) return {0.5f, 0.5f, local.z};
    return {Vector2(local) / extent * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return WorldToViewportPoint(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector3 local{(Vector2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z};
    return Self().Position() + Self().Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(screen / Vector3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    const Vector2 slope = orthographic ? Vector2(0) : (viewport * 2.0f - 1.0f) * HalfExtentAt(1);
    return {ViewportToWorldPoint({viewport, nearClip}), Self().Rotation() * Normalized(Vector3(slope, 1))};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    return ViewportPointToRay(screen / PixelSize());
}

}  // namespace engine
