#pragma once

#include "game/ground/update/mono_behaviour.h"
#include "game/player/movement/player_state.h"
#include "game/player/object/player_fp_state.h"

namespace engine {
class Animator;
class AudioSource;
struct AnimatorStateInfo;
}  // namespace engine
class kx_FootStepsLibrary;
class kx_NetworkGun;

/// Drives the third-person body's animator from the player's movement and weapon state, and sounds its footsteps.
class kx_PlayerAnimations : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_PlayerAnimations>& type);

    void PlayFireAnimation(GunType type);
    /// A flinch to a random side.
    void OnGetHit();
    /// A flinch to the other side than the last time.
    void HitPlayer();
    void OnWeaponBlock(bool isBlocked);
    void SetNetworkWeapon(GunType type, Ref<kx_NetworkGun> gun);
    void OnKnocked(bool isKnocked);
    GunType GetCurretWeaponType() const { return cacheWeaponType; }
    /// Takes the pose of the current state at once, for a body that has been hidden until now.
    void Pose();

    bool m_Update = true;
    Ref<engine::Animator> m_animator;
    AssetRef<kx_FootStepsLibrary> FootStepLibrary;

    // The player's network component writes these four each frame.
    bool grounded = true;
    Vector3 velocity;
    PlayerFPState FPState = PlayerFPState::Idle;
    PlayerState BodyState = PlayerState::Idle;

    /// `velocity` over the ground, in the player's frame.
    Vector3 localVelocity;
    Ref<kx_NetworkGun> CurrentNetworkGun;
    bool isWeaponsBlocked = false;
    /// True for a moment after a weapon change.
    bool stopHandsIK = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ControllerInfo(float seconds);
    void Animate();
    void ResetHandsIK() { stopHandsIK = false; }
    void OnTPReload(bool enter, engine::Animator& animator, const engine::AnimatorStateInfo& state);
    void ProgressStepCycle(float speed);
    void PlayFootStepAudio();

    Ref<Object> PlayerRoot;
    float lerpValueSpeed = 12.0f;
    /// The square of the speed.
    float movementSpeed = 0.0f;
    float vertical = 0.0f, horizontal = 0.0f;
    float lastYRotation = 0.0f, turnSpeed = 0.0f, TurnLerp = 0.0f;
    bool takesYawThisFrame_ = false;
    PlayerState lastBodyState = PlayerState::Idle;
    bool HitType = false;
    GunType cacheWeaponType = GunType::Machinegun;
    float reloadSpeed = 1.0f;

    bool useFootSteps = false;
    Ref<engine::AudioSource> StepSource;
    float m_StepCycle = 0.0f, m_NextStep = 0.0f;
    /// These serve a body that is made while there is no local player to copy them from.
    float m_StepInterval = 5.0f, m_RunStepInterval = 8.0f;
    int stepsPlayed_ = 0;
};
