#pragma once

#include <functional>

#include "game/ground/update/mono_behaviour.h"
#include "game/player/movement/player_state.h"

class kx_FirstPersonController;

/// How far and how fast the weapons bob at rest, walking and running.
class kx_WeaponBobSettings : public engine::Asset {
public:
    static void Describe(engine::Type<kx_WeaponBobSettings>& type);

    float WalkSpeedMultiplier = 1.0f, RunSpeedMultiplier = 1.0f;
    float EulerZAmount = 5.0f, RunEulerZAmount = 5.0f;
    float EulerXAmount = 5.0f, RunEulerXAmount = 5.0f;
    float idleBobbingSpeed = 0.1f;
    float WalkOscillationAmount = 0.04f, RunOscillationAmount = 0.1f;
    float WalkLerpSpeed = 2.0f, RunLerpSpeed = 4.0f;
};

/// Bobs the weapons and rolls the camera in time with the player's steps, and makes those steps sound.
class kx_WeaponBob : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_WeaponBob>& type);

    /// With `useAnim` the weapon's own clips show the movement: the bob keeps still and calls back every frame.
    void AnimatedThis(std::function<void(PlayerState)> callback, bool useAnim);
    void Stop();
    void OnUpdate() override;
    void OnFixedUpdate() override;

    AssetRef<kx_WeaponBobSettings> settings;
    bool isAim = false;
    float Intensitity = 1.0f;

private:
    struct Gait {
        /// Radians per physics step.
        float speed = 0.0f;
        float amount = 0.0f, lerp = 2.0f, eulerZ = 0.0f, eulerX = 0.0f;
    };

    void OnStart() override;
    Gait IdleGait() const;
    Gait MovingGait(bool running) const;
    bool IsOnFoot() const;
    void Apply(float wave, float sideWave);
    void BackToDefault();
    void TurnTowards(const Vector3& weaponAngles, float weaponRate, float cameraRoll);
    void MoveTowards(const Vector3& offset);
    void PlayFootsteps(float sideWave);

    Ref<kx_FirstPersonController> motor_;
    std::function<void(PlayerState)> animateCallback_;
    Gait gait_;
    Vector3 midpoint_{0.0f}, localRotation_{0.0f};
    float timer_ = 0.0f;
    bool useAnimation_ = false, rightFoot_ = false;
};
