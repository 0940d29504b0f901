#pragma once

#include "game/ground/update/mono_behaviour.h"

/// The camera that shows the map before the first spawn, and that a spectator flies.
class kx_RoomCamera : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_RoomCamera>& type);
    /// Also finds it while it is switched off.
    static Ref<kx_RoomCamera> Instance();

    void SetActive(bool active);
    /// Free flight goes on from where the camera looks now.
    void ResetRotation();

    void OnUpdate() override;

    bool cameraControl = false;
    bool autoRotation = true;
    float rotationSpeed = 4.0f;
    float cameraSensitivity = 90.0f;
    float climbSpeed = 4.0f;
    float normalMoveSpeed = 10.0f;
    float slowMoveFactor = 0.25f;
    float fastMoveFactor = 3.0f;

private:
    void OnEnable() override;
    void Look();
    void Fly();

    float rotationX_ = 0.0f;
    float rotationY_ = 0.0f;
};
