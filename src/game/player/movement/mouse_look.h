#pragma once

#include "game/prelude.h"

class kx_GunManager;

namespace KRTA::PlayerController {

/// Turns look input into the body's yaw and the head's pitch. A turn that something else gave either of them is kept.
class MouseLook {
public:
    static void Describe(engine::Type<MouseLook>& type);

    // These four follow the in-match menu.
    float XSensitivity = 2.0f;
    float YSensitivity = 2.0f;
    bool InvertVertical = false;
    bool InvertHorizontal = false;

    bool clampVerticalRotation = true;
    float MinimumX = -90.0f;
    float MaximumX = 90.0f;
    /// Averages the input of the last frames. Touch input is always averaged.
    bool useSmoothing = true;
    int framesOfSmoothing = 5;
    /// The view trails its target, on foot and in a vehicle.
    bool lerpMovement = false;
    bool smooth = false;
    float smoothTime = 5.0f;
    bool ClampHorizontal = false;
    Vector2 horizontalClamp{-360.0f, 360.0f};

    void Init(Object& character, Object& camera, Ref<kx_GunManager> gunManager);
    /// One frame of looking. On a ladder the body turns to face along `ladder`.
    void LookRotation(Object& character, Object& camera, Ref<Object> ladder = {});
    /// One frame of looking from a vehicle's seat, always within `horizontalClamp`.
    void LookRotationClamped(Object& character, Object& camera);

    /// Shifts the view by these degrees without moving its target.
    void SetOffset(float horizontal, float vertical);
    /// Makes the shift part of the target.
    void CombineVerticalOffset();
    /// Lets the head turn sideways while the body keeps its heading, until PortBodyOrientationToCamera.
    void UseOnlyCameraRotation();
    void PortBodyOrientationToCamera();
    void ClampHorizontalRotation(float min, float max);
    void UnClampHorizontal();

private:
    /// The running average of one look axis.
    class Smoother {
    public:
        float Add(float value, int frames);

    private:
        List<float> recent_;
        float average_ = 0.0f;
    };

    void ReadSettings();
    Vector2 Smoothed(const Vector2& turn);
    void AdoptOutsideTurns(const Object& character, const Object& camera);
    void Turn(const Vector2& turn, bool clampYaw);
    void Apply(Object& character, Object& camera, bool trailing);

    Ref<Object> m_CharacterBody;
    Ref<Object> m_CameraTransform;
    Ref<kx_GunManager> GunManager;
    bool onlyCameraTransform = false;
    /// The targets, in degrees: the body's yaw, and the head's pitch and yaw on the body.
    float horizontalRotation = 0.0f;
    float verticalRotation = 0.0f;
    float cameraYaw_ = 0.0f;
    float verticalOffset = 0.0f;
    float offsetHorizontal = 0.0f;
    Quaternion appliedBodyRotation_;
    Quaternion appliedCameraRotation_;
    Smoother smootherX_;
    Smoother smootherY_;
};

}  // namespace KRTA::PlayerController
