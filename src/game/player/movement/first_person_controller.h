#pragma once

#include "game/ground/update/mono_behaviour.h"
#include "game/player/movement/mouse_look.h"
#include "game/player/movement/player_state.h"

namespace engine {
class AudioClip;
class AudioSource;
class CharacterController;
}  // namespace engine
class kx_FootStepsLibrary;
class kx_Joystick;
class kx_Ladder;
class kx_PlayerReferences;

/// Moves the local player: walking, running, crouching, sliding, jumping, ladders, falls and the look.
/// It does nothing on other clients' copies.
class kx_FirstPersonController : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_FirstPersonController>& type);

    // Speeds are metres a second, before the weapon's weight is taken off.
    float WalkSpeed = 4.5f;
    float runSpeed = 8.0f;
    float crouchSpeed = 2.0f;
    float slideSpeed = 10.0f;
    float climbSpeed = 1.0f;
    float KnockedSpeed = 4.5f;
    float jumpSpeed = 6.0f;
    float slideTime = 0.75f;
    float slideFriction = 10.0f;
    float JumpMinRate = 0.82f;
    float AirControlMultiplier = 0.8f;
    float m_StickToGroundForce = 10.0f;
    float m_GravityMultiplier = 2.0f;
    bool RunFovEffect = true;
    /// Crouch while the key is held, rather than toggle.
    bool KeepToCrouch = true;
    bool FallDamage = true;
    float SafeFallDistance = 3.0f;
    float DeathFallDistance = 15.0f;
    /// From the feet up to the object's position.
    Vector3 feetPositionOffset{0.0f, 0.8f, 0.0f};
    /// How much of the weapon's bob rolls the camera.
    float headBobMagnitude = 0.0f;

    KRTA::PlayerController::MouseLook mouseLook;
    /// Pitches with the look.
    Ref<Object> headRoot;
    /// Sinks with a crouch.
    Ref<Object> CameraRoot;

    float FootStepVolume = 0.25f;
    /// The rhythm of other players' footsteps.
    float m_StepInterval = 5.0f;
    float m_RunStepInterval = 8.0f;
    AssetRef<kx_FootStepsLibrary> FootStepLibrary;
    AssetRef<engine::AudioClip> jumpSound;
    AssetRef<engine::AudioClip> landSound;
    AssetRef<engine::AudioClip> slideSound;
    Ref<engine::AudioSource> FootAudioSource;

    PlayerState State = PlayerState::Idle;
    Vector3 Velocity;
    float VelocityMagnitude = 0.0f;
    /// Degrees to add to the field of view.
    float RunFov = 0.0f;
    float WeaponWeight = 1.0f;
    bool isControlable = true;
    bool Crouching = false;

    bool isGrounded() const;
    /// The speed at which input would move the player now.
    float speed() const { return speed_; }
    /// Takes the weapon's weight off and keeps the result within 2..12.
    void SetSpeed(float unloadedSpeed);

    /// Launches the player from a jump pad; that landing does not hurt.
    void PlatformJump(float force, const Vector3& direction);
    void OnKnocked(bool knocked);
    /// Ends all movement for the rest of the round.
    void FinishRound();
    void ResetState();
    void ToggleClimbing();

    // The on-screen buttons.
    void OnJump();
    void OnCrouchClicked();

    void RotateView();
    void RotateViewInVehicle();
    /// The weapon's bob calls this at each step.
    void PlayFootStepAudio(bool isStep = true);

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnControllerHit(const engine::ControllerHit& hit) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMatchStart();
    void OnChangeWeapon(int id);

    void ReadJumpAndCrouch();
    Vector2 ReadMoveAxes();
    float GetInput();
    void ChooseGait(const Vector2& axes);

    Vector3 DesiredMove() const;
    void MoveOnGround(const Vector3& desiredMove);
    void MoveInAir(const Vector3& desiredMove);
    void Jump();
    void PushOffSteepSlope();

    bool CanChangePosture() const;
    void FollowCrouchWish();
    void SetCrouching(bool crouching);
    void StandUp();
    bool HasHeadroom() const;
    static engine::LayerMask Obstacles();
    void UpdatePosture();
    void DoSlide();
    void EndSlide();

    void TrackFall();
    void Land();
    void EvaluateFall();

    Ref<Object> LadderFacing() const;
    void ClimbLadder();
    Routine MoveTo(Vector3 position, bool down);

    Ref<kx_PlayerReferences> player_;
    Ref<engine::CharacterController> m_CharacterController;
    Ref<engine::AudioSource> m_AudioSource;
    Ref<kx_Joystick> m_Joystick;
    float templateRunSpeed_ = 0.0f;
    Vector3 defaultCameraRPosition;
    bool Finish = false;

    float speed_ = 0.0f;
    Vector2 m_Input;
    Vector3 m_MoveDir;
    Vector3 surfaceNormal = engine::Axis::Up;
    Vector3 surfacePoint;

    bool m_Jump = false;
    bool m_Jumping = false;
    float lastJumpTime = 0.0f;
    bool hasPlatformJump = false;
    bool jumpedFromPlatform = false;
    bool JumpImmune = false;
    float PlatformJumpForce = 0.0f;
    Vector3 jumpDirection;

    /// What the player asks for; a low ceiling can keep him crouching for longer.
    bool wantsCrouch_ = false;
    float slideForce = 0.0f;
    float lastSlideTime = -engine::Infinity;

    bool m_PreviouslyGrounded = false;
    bool haslanding = false;
    float fallingTime = 0.0f;
    float HigherPointOnJump = 0.0f;

    Ref<kx_Ladder> m_Ladder;
    bool isClimbing = false;
    bool MoveToStarted = false;
};
