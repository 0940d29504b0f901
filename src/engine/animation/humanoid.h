#pragma once

#include <array>

#include "engine/base/enums.h"
#include "engine/scene/object.h"

namespace engine {

/// The bones of a humanoid rig, which are the objects of these names. Chest, Neck and the shoulders may be absent.
NAMED_ENUM(HumanBone, Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot, Spine, Chest,
           Neck, Head, LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm, LeftLowerArm, RightLowerArm, LeftHand,
           RightHand);

NAMED_ENUM(IKGoal, LeftFoot, RightFoot, LeftHand, RightHand);

/// Bends a limb so that `end` comes as near to `target` as it can. The joint keeps bending the way it is bent; a
/// straight one bends towards `bendDirection`.
void SolveTwoBones(Object& upper, Object& lower, Object& end, const Vector3& target, const Vector3& bendDirection);

/// Look-at and limb goals on a humanoid body that faces along its root's z axis at rest.
class HumanoidRig {
public:
    struct Goal {
        Vector3 position{0.0f};
        Quaternion rotation{1, 0, 0, 0};
        /// When set, its pose at the moment of solving replaces the two above.
        Ref<Object> target;
        float positionWeight = 0.0f, rotationWeight = 0.0f;
    };
    struct Look {
        Vector3 position{0.0f};
        float weight = 0.0f, body = 0.0f, head = 1.0f, clamp = 0.5f;
    };

    explicit HumanoidRig(Object& root);

    Ref<Object> Bone(HumanBone bone) const { return bones_[static_cast<int>(bone)]; }
    Goal& GoalOf(IKGoal goal) { return goals_[static_cast<int>(goal)]; }
    /// Applies the look and the goals, the right hand before the left, and sets their weights back to 0.
    void Solve();

    Look look;

private:
    static constexpr int BoneCount = static_cast<int>(HumanBone::RightHand) + 1;

    void SolveLook();
    void SolveLimb(IKGoal goal, HumanBone upper, HumanBone lower, HumanBone end, const Vector3& bendDirection);
    const Quaternion& RestOf(HumanBone bone) const { return rest_[static_cast<int>(bone)]; }

    Object& root_;
    std::array<Ref<Object>, BoneCount> bones_;
    /// Each bone's rotation at rest, in the root's frame.
    std::array<Quaternion, BoneCount> rest_;
    std::array<Goal, 4> goals_;
};

}  // namespace engine
