#pragma once

#include "engine/assets/type.h"

namespace engine {

class Texture;

/// What a camera puts behind its objects. With None it draws over the cameras before it, like a weapon camera.
NAMED_ENUM(Background, Sky, Solid, None);

/// Looks along its object's forward axis. Screen points are pixels and viewport points 0..1, both from the bottom
/// left; their z is the distance ahead of the camera, negative behind it. All of that works without a window.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The running camera tagged "MainCamera"; of several, the one enabled last.
    static Ref<Camera> Main();
    /// The running cameras, in the order they were enabled.
    static const std::vector<Camera*>& All();
    /// The camera whose picture fills the screen: the deepest one that has a background and no target texture.
    static Ref<Camera> OnScreen();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 1000;
    bool orthographic = false;
    /// Half the height of an orthographic view, in metres.
    float orthographicSize = 5;
    /// Cameras draw from the lowest depth to the highest.
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    Background background = Background::Sky;
    Color backgroundColor = Colors::Black;
    /// Draws into this texture and not to the screen.
    AssetRef<Texture> targetTexture;
    /// Whether the post effects that the graphics settings turn on apply to this camera.
    bool postProcessing = true;
    /// Draws this fraction of the pixels in each direction, on top of the settings' render scale.
    float renderScale = 1;
    /// Enlarges a scaled picture into hard-edged pixels.
    bool pixelated = false;

    Vector2 PixelSize() const;
    float Aspect() const;
    /// Half the width and height of the view at that distance.
    Vector2 HalfExtentAt(float distance) const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// Starts on the near plane.
    Ray ViewportPointToRay(const Vector2& viewport) const;
    Ray ScreenPointToRay(const Vector2& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
