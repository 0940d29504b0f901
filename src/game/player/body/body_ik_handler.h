#pragma once

#include <deque>

#include "engine/animation/animator.h"
#include "game/prelude.h"

/// One hand or foot held to a target.
struct BodyBoneIK {
    enum class Offset { None, World, Right, Left };

    /// Holds the limb `space` to the target's right, or with `negative` to its left.
    void SetRightOffset(float space, bool negative);
    Vector3 GetPosition() const;

    Ref<Object> Target;
    engine::IKGoal avatarIK = engine::IKGoal::LeftFoot;
    float Weight = 1.0f;
    bool DoPosition = true;
    bool DoRotation = true;
    /// Above 0 while `Weight` is fading in.
    float WeightTarget = 0.0f;
    Vector3 PositionOffset;
    Offset offsetType = Offset::None;
};

/// Limb goals that something else, such as a steering wheel, puts in charge of a body's arms.
class kx_BodyIKHandler {
public:
    void Initialize(Ref<engine::Animator> animator) { m_animator = animator; }
    /// With `fadeWeight` above 0 the weight rises from 0 over a second. The result lives as long as the handler.
    BodyBoneIK& AddBone(Ref<Object> target, engine::IKGoal ikGoal, bool doPosition = true, bool doRotation = true,
                        float weight = 1.0f, float fadeWeight = 0.0f);
    /// Called in the animator's IK pass.
    void OnUpdate();

    std::deque<BodyBoneIK> allBones;

private:
    Ref<engine::Animator> m_animator;
};
