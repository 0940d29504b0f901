#pragma once

#include "game/ground/update/realtime_helper.h"
#include "game/player/body/body_part.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine
class kx_PlayerAnimations;

/// Owns a body's hit boxes and makes it a ragdoll at death. On the dead player's own machine it then counts down to
/// his next spawn.
class kx_BodyPartManager : public kx_RealtimeHelper {
public:
    static void Describe(engine::Type<kx_BodyPartManager>& type);

    const BodyHitBox& GetHitBox(int identifier) const { return HitBoxs[identifier]; }
    /// Makes the ten hit boxes from the colliders on the rig's bones. A body whose template lists none does it itself.
    void SetUpHitBoxes();

    /// The owner's death. `netRoot` holds the third-person weapons.
    void SetLocalRagdoll(const Vector3& hitPos, Ref<Object> netRoot, const Vector3& velocity, bool isExplosion);
    /// The body leaves its player object and goes limp for good.
    void Ragdolled(const Vector3& hitPos, bool isExplosion, bool autoDestroy = true);
    void DisableLocalRagdoll();

    /// Lets the local player walk through this body.
    void IgnorePlayerCollider();
    void IgnoreColliders(const List<Ref<engine::Collider>>& list, bool ignore);
    void OnEnterInCar(const List<Ref<engine::Collider>>& list, bool ignore) { IgnoreColliders(list, ignore); }

    List<BodyHitBox> HitBoxs;
    List<Ref<engine::Rigidbody>> rigidBodys;
    bool ApplyVelocityToRagdoll = true;
    Ref<kx_PlayerAnimations> PlayerAnimation;
    Ref<engine::Animator> m_Animator;
    Ref<Object> RightHand;
    Ref<Object> PelvisBone;
    /// The kill camera of this death, which goes at the next spawn.
    Ref<Object> KillCameraCache;

private:
    void OnCreate() override;
    void CreateHitBox(engine::HumanBone bone);
    Routine RespawnCountdown();
    void OnLocalSpawn();

    Vector3 Velocity;
    List<Ref<engine::Collider>> allPlayerCollider;
};
