#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class Camera;
class CharacterController;
}  // namespace engine
namespace online {
class NetworkView;
}
class kx_BodyPartManager;
class kx_CameraRay;
class kx_CameraShaker;
class kx_FirstPersonController;
class kx_GunManager;
class kx_PlayerAnimations;
class kx_PlayerHealthManager;
class kx_PlayerIK;
class kx_PlayerNetwork;
class kx_PlayerSettings;
class kx_Recoil;
class kx_WeaponBob;
class kx_WeaponSway;

/// A player object as the things that it must not collide with see it.
class IKRTAPlayerReferences {
public:
    virtual ~IKRTAPlayerReferences() = default;
    /// Turns collisions between the player's colliders and those of the list off, or back on.
    virtual void IgnoreColliders(const List<Ref<engine::Collider>>& list, bool ignore) = 0;
};

/// The hub on a player's root through which its parts reach each other. It is the root's first component, so its
/// fields are ready in every other component's OnCreate.
class kx_PlayerReferences : public engine::Component, public IKRTAPlayerReferences {
public:
    static void Describe(engine::Type<kx_PlayerReferences>& type);

    /// None while no local player is spawned.
    static Ref<kx_PlayerReferences> LocalPlayer();

    Ref<kx_PlayerNetwork> playerNetwork;
    Ref<kx_FirstPersonController> firstPersonController;
    Ref<kx_PlayerHealthManager> playerHealthManager;
    Ref<kx_PlayerSettings> playerSettings;
    Ref<kx_GunManager> gunManager;
    Ref<kx_PlayerAnimations> playerAnimations;
    Ref<kx_BodyPartManager> bodyPartManager;
    Ref<kx_Recoil> recoil;
    Ref<kx_CameraShaker> cameraShaker;
    Ref<kx_CameraRay> cameraRay;
    Ref<kx_WeaponBob> weaponBob;
    Ref<kx_WeaponSway> weaponSway;
    Ref<engine::CharacterController> characterController;
    Ref<online::NetworkView> networkView;
    Ref<engine::Camera> playerCamera;
    Ref<engine::Camera> weaponCamera;
    /// The object that the body's left hand reaches for.
    Ref<Object> leftArmTarget;

    Ref<Object> LocalPlayerObjects() const;
    Ref<Object> RemotePlayerObjects() const;
    Ref<engine::Animator> PlayerAnimator() const;
    Ref<Object> PlayerCameraTransform() const;
    Ref<kx_PlayerIK> playerIK();
    const List<Ref<engine::Collider>>& AllColliders();
    /// The camera's field of view when this was first asked.
    float DefaultCameraFOV();
    /// Replaces that value, for when the player chooses another field of view.
    void SetDefaultCameraFOV(float fieldOfView) { m_defaultCameraFOV = fieldOfView; }
    int ViewID() const;
    int ActorNumber() const;

    void IgnoreColliders(const List<Ref<engine::Collider>>& list, bool ignore) override;

private:
    void OnCreate() override;

    Ref<kx_PlayerIK> m_playerIK;
    float m_defaultCameraFOV = -1.0f;
    List<Ref<engine::Collider>> m_allColliders;
};
