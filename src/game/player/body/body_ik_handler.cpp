/*
 * Pulls limbs towards their targets through the animator's IK. Each bone added here is applied
 * anew on every `OnUpdate`, which also advances its fade.
 */
#include "game/player/body/body_ik_handler.h"

void BodyBoneIK::SetRightOffset(float space, bool negative) {
    offsetType = negative ? Offset::Left : Offset::Right;
    PositionOffset.x = space;
}

Vector3 BodyBoneIK::GetPosition() const {
    if (offsetType == Offset::None) return Target->Position();
    if (offsetType == Offset::World) return Target->Position() + PositionOffset;
    // The offset follows the target's own right axis, so it turns with the target: an `x` of 0.2
    // set as negative lands 0.2 to its left.
    return Target->Position() + Target->Right() * (offsetType == Offset::Right ? PositionOffset.x : -PositionOffset.x);
}

BodyBoneIK& kx_BodyIKHandler::AddBone(Ref<Object> target, engine::IKGoal ikGoal, bool doPosition, bool doRotation,
                                      float weight, float fadeWeight) {
    // A fading bone starts at 0 whatever `weight` says. The deque keeps earlier references valid
    // when more bones are added at the end.
    allBones.push_back({target, ikGoal, fadeWeight > 0.0f ? 0.0f : weight, doPosition, doRotation, fadeWeight});
    return allBones.back();
}

void kx_BodyIKHandler::OnUpdate() {
    if (!m_animator) return;
    for (BodyBoneIK& bone : allBones) {
        if (bone.WeightTarget > 0.0f) {
            bone.Weight = std::min(bone.Weight + Time::Delta(), 1.0f);
            // Clearing this ends the fade, so a `Weight` set from outside afterwards is left
            // alone.
            if (bone.Weight >= 1.0f) bone.WeightTarget = 0.0f;
        }
        if (!bone.Target) continue;
        m_animator->SetIKTarget(bone.avatarIK, nullptr);
        if (bone.DoPosition) {
            m_animator->SetIKPositionWeight(bone.avatarIK, bone.Weight);
            m_animator->SetIKPosition(bone.avatarIK, bone.GetPosition());
        }
        if (bone.DoRotation) {
            m_animator->SetIKRotationWeight(bone.avatarIK, bone.Weight);
            m_animator->SetIKRotation(bone.avatarIK, bone.Target->Rotation());
        }
    }
}
