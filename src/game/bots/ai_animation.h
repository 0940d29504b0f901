#pragma once

#include "game/ground/update/mono_behaviour.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine
class kx_AIHitBox;
class kx_AIShooterAgent;

/// A bot's body: it walks as the bot moves, looks at its target, flinches and falls. It sits beside the animator.
class kx_AIAnimation : public kx_MonoBehaviour {
public:
    /// The values of the animator's "UpperState".
    enum class Arms { Idle, Firing, Reloading, Aiming, Running };

    static void Describe(engine::Type<kx_AIAnimation>& type);

    void SetArms(Arms arms);
    /// Only if they are still doing `from`.
    void ChangeArms(Arms from, Arms to);
    void PlayThrow();
    void OnGetHit();
    void Ragdolled(const Vector3& from, bool isExplosion);
    void PlatformJump(float force, const Vector3& direction);

    /// How strongly the bot looks at its target, and the shares of body and head.
    float Weight = 0.8f, Body = 0.9f, Head = 1.0f;
    /// Those of the hit boxes, in the same order, and then any that cannot be hit.
    List<Ref<engine::Rigidbody>> mRigidBody;
    List<Ref<kx_AIHitBox>> HitBoxes;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAnimatorIK(int layer) override;
    void ControllerInfo();
    void Animate();

    Ref<engine::Animator> animator_;
    Ref<kx_AIShooterAgent> ai_;
    Arms arms_ = Arms::Idle;
    float vertical_ = 0.0f, horizontal_ = 0.0f, movementSpeed_ = 0.0f;
    float lastYRotation_ = 0.0f, turnLerp_ = 0.0f;
    bool storesYaw_ = true;
    Vector3 headTarget_{0.0f};
    /// Rises and falls as the bot finds and loses something to look at.
    float attention_ = 0.0f;
};
