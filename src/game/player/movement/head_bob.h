#pragma once

#include "game/ground/update/mono_behaviour.h"

namespace engine {
class AudioClip;
}
class kx_FirstPersonController;

/// Bobs a head with the strides of the controller beside it, and lets it spring at jumps and landings.
class kx_HeadBob : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_HeadBob>& type);

    Ref<Object> head;
    /// Metres for each cycle of two steps, before the stride lengthens with the speed.
    float headBobFrequency = 1.5f;
    float headBobFrequencyRunning = 1.5f;
    float headBobHeight = 0.3f;
    float headBobSwayAngle = 0.5f;
    float headBobSideMovement = 0.05f;
    float bobHeightSpeedMultiplier = 0.3f;
    float bobStrideSpeedLengthen = 0.3f;
    float jumpLandMove = 3.0f;
    float jumpLandTilt = 60.0f;
    float springElastic = 1.1f;
    float springDampen = 0.8f;
    float springVelocityThreshold = 0.05f;
    float springPositionThreshold = 0.05f;
    AssetRef<engine::AudioClip> jumpSound;
    AssetRef<engine::AudioClip> landSound;

    void OnFixedUpdate() override;

private:
    void OnStart() override;
    void AdvanceSpring(float verticalVelocityChange);
    void PlayGroundSounds();

    Ref<kx_FirstPersonController> controller_;
    Vector3 restPosition_;
    Vector3 previousPosition_;
    float previousVerticalVelocity_ = 0.0f;
    float springPosition_ = 0.0f;
    float springVelocity_ = 0.0f;
    float cycle_ = 0.0f;
    float fade_ = 0.0f;
    bool wasGrounded_ = false;
};
