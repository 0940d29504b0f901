/*
 * Connects the animator to the humanoid rig that finds its bones and solves its IK. The setters
 * only store goals and weights in the rig, and RunIK has them solved once the components have had
 * their say.
 */
#include "engine/animation/animator.h"

namespace engine {

// The rig is built on first use, so an animator that never asks for a bone or a goal has none.
HumanoidRig& Animator::Rig() {
    if (!rig_) rig_ = std::make_unique<HumanoidRig>(Self());
    return *rig_;
}

bool Animator::IsHumanoid() {
    return static_cast<bool>(Bone(HumanBone::Hips));
}

Ref<Object> Animator::Bone(HumanBone bone) {
    return Rig().Bone(bone);
}

void Animator::RunIK() {
    for (int layer = 0; layer < layers_.Count(); ++layer) {
        if (!layers_[layer].layer->ik) continue;
        SendToComponents(Self(), "OnAnimatorIK", [layer](Component& component) {
            if (component.IsActiveAndEnabled()) component.OnAnimatorIK(layer);
        });
        // Solving inside the loop lets a later IK layer start from the bones as the earlier one
        // left them.
        Rig().Solve();
    }
}

void Animator::SetLookAtPosition(const Vector3& position) {
    Rig().look.position = position;
}

void Animator::SetLookAtWeight(float weight, float body, float head, float clamp) {
    HumanoidRig::Look& look = Rig().look;
    // The whole struct is replaced, so the position is carried over and the two look-at setters
    // can be called in either order.
    look = {look.position, Clamp01(weight), Clamp01(body), Clamp01(head), clamp};
}

void Animator::SetIKPosition(IKGoal goal, const Vector3& position) {
    Rig().GoalOf(goal).position = position;
}

void Animator::SetIKRotation(IKGoal goal, const Quaternion& rotation) {
    Rig().GoalOf(goal).rotation = rotation;
}

void Animator::SetIKTarget(IKGoal goal, Ref<Object> target) {
    Rig().GoalOf(goal).target = target;
}

void Animator::SetIKPositionWeight(IKGoal goal, float weight) {
    Rig().GoalOf(goal).positionWeight = weight;
}

void Animator::SetIKRotationWeight(IKGoal goal, float weight) {
    Rig().GoalOf(goal).rotationWeight = weight;
}

}  // namespace engine
