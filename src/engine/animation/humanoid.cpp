/*
 * Turns a humanoid's bones towards a look target and four limb goals. The constructor finds the
 * bones by name and records their rotations as the rest pose, so it must run before anything has
 * moved them. Solve handles the trunk and head first, because turning the trunk carries the arms
 * along, and then each limb through the two-bone solver. Goals and look weights serve one Solve
 * only and have to be set again for the next.
 */
#include "engine/animation/humanoid.h"

namespace engine {
namespace {

/// A limb is never stretched quite straight, where its joint would have no side to bend to.
constexpr float LongestReach = 0.9995f;
// Also keeps the reach above 0 when both bones are equally long, since the solver divides by it.
constexpr float Tiny = 1e-4f;

// Multiplying from the left turns the bone about world axes; from the right it would be about the
// bone's own.
void Turn(Object& bone, const Quaternion& turn) {
    bone.SetRotation(turn * bone.Rotation());
}

/// Pitch and yaw, in degrees, of a direction.
Vector2 HeadingOf(const Vector3& direction) {
    // Upward is negative pitch: (0, 1, 1) gives pitch -45 and yaw 0, while (1, 0, 0) gives yaw 90.
    return Vector2(-std::atan2(direction.y, std::hypot(direction.x, direction.z)),
                   std::atan2(direction.x, direction.z)) *
           RadiansToDegrees;
}

}  // namespace

void SolveTwoBones(Object& upper, Object& lower, Object& end, const Vector3& target, const Vector3& bendDirection) {
    const Vector3 start = upper.Position();
    const Vector3 upperBone = lower.Position() - start;
    const Vector3 limb = end.Position() - start;
    const float upperLength = Length(upperBone);
    const float lowerLength = Length(limb - upperBone);
    const Vector3 direction = Normalized(target - start);
    if (upperLength < Tiny || lowerLength < Tiny || direction == Vector3(0.0f)) return;

    // Bones of 0.4 and 0.3 can reach from 0.1001 to 0.69965. A target beyond that leaves the end
    // short of it, on the line towards it.
    const float reach = Clamp(Distance(start, target), std::abs(upperLength - lowerLength) + Tiny,
                              (upperLength + lowerLength) * LongestReach);
    // The part of the upper bone that stands off the line from start to end shows which way the
    // joint is bent now. Under 1% of the bone's length it is too small to trust, and the caller's
    // direction takes over.
    Vector3 bend = ProjectOnPlane(upperBone, Normalized(limb));
    if (Length(bend) < upperLength * 0.01f) bend = bendDirection;
    bend = Normalized(ProjectOnPlane(FromToRotation(limb, direction) * bend, direction));

    // The law of cosines places the joint `along` the line to the target and `aside` from it.
    // Lengths 3 and 4 with reach 5 give 1.8 and 2.4. The max keeps rounding from putting a
    // negative number under the root.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2.0f * reach);
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    Turn(upper, FromToRotation(upperBone, direction * along + bend * aside));
    // Turning the upper bone has moved the joint and the end, so both are read afresh.
    const Vector3 joint = lower.Position();
    Turn(lower, FromToRotation(end.Position() - joint, start + direction * reach - joint));
}

HumanoidRig::HumanoidRig(Object& root) : root_(root) {
    for (int index = 0; index < BoneCount; ++index) {
        bones_[index] = root.FindDescendant(EnumName(static_cast<HumanBone>(index)));
        // Taking the root's rotation out makes the rest pose independent of the way the body
        // faces. An absent bone gets the identity.
        rest_[index] = bones_[index] ? Inverse(root.Rotation()) * bones_[index]->Rotation() : Quaternion(1, 0, 0, 0);
    }
}

void HumanoidRig::Solve() {
    using enum HumanBone;
    if (look.weight > 0.0f) SolveLook();
    look.weight = 0.0f;
    SolveLimb(IKGoal::LeftFoot, LeftUpperLeg, LeftLowerLeg, LeftFoot, Axis::Forward);
    SolveLimb(IKGoal::RightFoot, RightUpperLeg, RightLowerLeg, RightFoot, Axis::Forward);
    // In the root's frame: down, back and a little to the side, mirrored for the other arm.
    SolveLimb(IKGoal::RightHand, RightUpperArm, RightLowerArm, RightHand, {0.3f, -0.6f, -0.7f});
    SolveLimb(IKGoal::LeftHand, LeftUpperArm, LeftLowerArm, LeftHand, {-0.3f, -0.6f, -0.7f});
}

// The trunk turns by its share of the angle between straight ahead and the target, on top of the animated pose, so a
// stance keeps its twist. The head then turns from wherever it faces.
void HumanoidRig::SolveLook() {
    const Ref<Object> head = Bone(HumanBone::Head);
    if (!head) return;
    const Quaternion body = root_.Rotation();
    // A clamp of 0 allows 180 degrees either way, 0.5 allows 90, and 1 keeps the look straight
    // ahead.
    const float limit = 180.0f * (1.0f - Clamp01(look.clamp));
    const Vector2 heading = glm::clamp(HeadingOf(Inverse(body) * (look.position - head->Position())), -limit, limit);
    const auto turnBy = [&](float share) { return body * Euler(heading.x * share, heading.y * share, 0.0f); };

    if (look.body > 0.0f) {
        const Ref<Object> spine = Bone(HumanBone::Spine), chest = Bone(HumanBone::Chest);
        const float share = look.weight * look.body;
        const Quaternion half = turnBy(share * 0.5f), whole = turnBy(share);
        // The chest inherits the spine's turn and adds only the remainder. With a yaw of 60 and a
        // share of 0.5, the spine turns 15 degrees and the chest 15 more. If one of them is
        // absent, the other makes the whole turn.
        if (spine) Turn(*spine, (chest ? half : whole) * Inverse(body));
        if (chest) Turn(*chest, whole * Inverse(spine ? half : body));
    }
    // The goal is a complete world rotation, so the trunk's turn is not counted twice.
    head->SetRotation(Lerp(head->Rotation(), turnBy(1.0f) * RestOf(HumanBone::Head), look.weight * look.head));
}

void HumanoidRig::SolveLimb(IKGoal which, HumanBone upper, HumanBone lower, HumanBone end,
                            const Vector3& bendDirection) {
    // The copy is taken before the goal is cleared, so a goal is used up even when a return below
    // skips it.
    const Goal goal = GoalOf(which);
    GoalOf(which).positionWeight = GoalOf(which).rotationWeight = 0.0f;
    GoalOf(which).target = nullptr;
    if (goal.positionWeight <= 0.0f && goal.rotationWeight <= 0.0f) return;
    if (!Bone(upper) || !Bone(lower) || !Bone(end)) return;

    Object& tip = *Bone(end);
    // Solving the limb turns the tip along with it; this keeps the animated world rotation to
    // blend from, or to restore at rotation weight 0.
    const Quaternion animated = tip.Rotation();
    const Vector3 position = goal.target ? goal.target->Position() : goal.position;
    Quaternion rotation = goal.target ? goal.target->Rotation() : goal.rotation;
    // A foot's goal says how the body would face, so the foot's rest rotation is added. A hand's
    // goal is the bone's own rotation.
    if (which == IKGoal::LeftFoot || which == IKGoal::RightFoot) rotation = rotation * RestOf(end);

    if (goal.positionWeight > 0.0f) {
        SolveTwoBones(*Bone(upper), *Bone(lower), tip, Lerp(tip.Position(), position, goal.positionWeight),
                      root_.Rotation() * bendDirection);
    }
    tip.SetRotation(Lerp(animated, rotation, goal.rotationWeight));
}

}  // namespace engine
