#pragma once

#include <memory>

#include "engine/animation/humanoid.h"
#include "engine/scene/layers.h"
#include "game/ground/update/mono_behaviour.h"

namespace engine {
class Animator;
}
class kx_BodyIKHandler;
class kx_PlayerAnimations;
class kx_PlayerNetwork;

/// Beside the body's animator: turns the body to where the player looks, puts its feet on the ground and its hands on
/// the weapon.
class kx_PlayerIK : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_PlayerIK>& type);

    Ref<Object> HeadLookTarget();
    /// None goes back to `Target`.
    void SetHeadLookTarget(Ref<Object> target);

    void OnAnimatorIK(int layer) override;

    /// None: the player's head target.
    Ref<Object> Target;
    float Weight = 1.0f, Body = 0.8f, Head = 1.0f, Clamp = 0.4f;
    /// Added to the angles of the right hand's aim.
    Vector3 HandOffset;
    /// Where the right hand is drawn to while aiming, in the head bone's frame.
    Vector3 AimSightPosition{0.02f, 0.19f, 0.02f};

    bool useFootPlacement = true;
    engine::LayerMask FootLayers = engine::LayerMask::Only(engine::Layers::Default);
    /// The probe starts this far above the foot, and is `FootDownOffset` times as long.
    float FootHeight = 0.43f, FootDownOffset = 1.25f;
    float PositionWeight = 1.0f, RotationWeight = 1.0f;
    /// The ankle's height over the ground.
    float TerrainOffset = 0.13f;
    float Radious = 0.125f;

    /// While set, it drives the arms in place of the weapon.
    std::shared_ptr<kx_BodyIKHandler> CustomArmsIKHandler;
    bool IsCustomHeadTarget = false;

private:
    struct Foot {
        engine::IKGoal goal;
        engine::HumanBone bone;
        float weight = 0.0f, rotationWeight = 0.0f;
        /// In the body's frame, so that a foot that fades out goes along with it.
        Vector3 position;
        Quaternion rotation;
    };

    void OnCreate() override;
    void LowerBody(const Vector3& lookTarget);
    void PlaceFoot(Foot& foot);
    void UpperBody(const Vector3& lookTarget);
    void FollowLeftHandPoint(Ref<Object> point);
    void HoldWeapon(Ref<Object> leftHandPoint, const Vector3& lookTarget);

    Ref<engine::Animator> animator_;
    Ref<kx_PlayerAnimations> PlayerAnimation;
    Ref<kx_PlayerNetwork> PlayerSync;
    Ref<Object> m_leftArmRef, oldLHTarget;
    Ref<Object> customHeadTarget_;
    /// The smoothed point that is looked at; none before the first pass.
    std::optional<Vector3> targetPosition;
    Foot leftFoot_{engine::IKGoal::LeftFoot, engine::HumanBone::LeftFoot};
    Foot rightFoot_{engine::IKGoal::RightFoot, engine::HumanBone::RightFoot};
    float RighHand = 1.0f, LeftHand = 1.0f, rightArmIKWeight = 0.0f;
};
