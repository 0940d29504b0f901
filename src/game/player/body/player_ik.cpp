/*
 * Adjusts the animated pose of a humanoid body in the animator's IK passes. The lower layer's pass
 * handles the look direction and the feet, the upper layer's the hands. Both need a look target,
 * and both read the movement and weapon state that kx_PlayerAnimations holds. The weights kept
 * here move gradually between passes, so that hands and feet mostly blend in and out of the
 * animation, while a few cases cut them to zero at once.
 */
#include "game/player/body/player_ik.h"

#include "engine/animation/parent_constraint.h"
#include "engine/physics/physics.h"
#include "game/player/body/body_ik_handler.h"
#include "game/player/body/player_animations.h"
#include "game/player/object/player_network.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/gun/network_gun.h"

using engine::HumanBone;
using engine::IKGoal;

namespace {

constexpr int LowerLayer = 0, UpperLayer = 1;
constexpr float LookRate = 8.0f, FootReleaseRate = 4.0f, HandRate = 5.0f, SightRate = 7.0f;
constexpr float StandingSpeed = 0.1f;
constexpr float SightWeight = 0.5f;

}  // namespace

REGISTER_COMPONENT(kx_PlayerIK);

void kx_PlayerIK::Describe(engine::Type<kx_PlayerIK>& type) {
    type.Field("Target", &kx_PlayerIK::Target)
        .Field("Weight", &kx_PlayerIK::Weight)
        .Field("Body", &kx_PlayerIK::Body)
        .Field("Head", &kx_PlayerIK::Head)
        .Field("Clamp", &kx_PlayerIK::Clamp)
        .Field("HandOffset", &kx_PlayerIK::HandOffset)
        .Field("AimSightPosition", &kx_PlayerIK::AimSightPosition)
        .Field("useFootPlacement", &kx_PlayerIK::useFootPlacement)
        .Field("FootLayers", &kx_PlayerIK::FootLayers)
        .Field("FootHeight", &kx_PlayerIK::FootHeight)
        .Field("FootDownOffset", &kx_PlayerIK::FootDownOffset)
        .Field("PositionWeight", &kx_PlayerIK::PositionWeight)
        .Field("RotationWeight", &kx_PlayerIK::RotationWeight)
        .Field("TerrainOffset", &kx_PlayerIK::TerrainOffset)
        .Field("Radious", &kx_PlayerIK::Radious);
}

void kx_PlayerIK::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    animator_ = GetComponent<engine::Animator>();
    PlayerAnimation = GetComponentInParent<kx_PlayerAnimations>();
    PlayerSync = GetComponentInParent<kx_PlayerNetwork>();
    // Optional: without it FollowLeftHandPoint does nothing, and the rest works as before.
    if (const auto references = GetComponentInParent<kx_PlayerReferences>()) m_leftArmRef = references->leftArmTarget;
    // A target that was set beforehand wins over the network component's.
    if (!Target && PlayerSync) Target = PlayerSync->HeadTarget;
}

Ref<Object> kx_PlayerIK::HeadLookTarget() {
    // Worked out anew on each call, so the flag follows the reference should it have become empty
    // since it was set. The look then falls back to Target.
    IsCustomHeadTarget = static_cast<bool>(customHeadTarget_);
    return IsCustomHeadTarget ? customHeadTarget_ : Target;
}

void kx_PlayerIK::SetHeadLookTarget(Ref<Object> target) {
    customHeadTarget_ = target;
    IsCustomHeadTarget = static_cast<bool>(target);
}

void kx_PlayerIK::OnAnimatorIK(int layer) {
    const Ref<Object> target = HeadLookTarget();
    // Without a target nothing is done in either pass, so the hands depend on a look target too.
    if (!target || !animator_ || !PlayerAnimation || !animator_->IsHumanoid()) return;
    if (layer == LowerLayer) LowerBody(target->Position());
    if (layer == UpperLayer) UpperBody(target->Position());
}

void kx_PlayerIK::LowerBody(const Vector3& lookTarget) {
    // The first pass has no earlier point and starts at the target itself, which avoids a sweep of
    // the head from the world's origin.
    targetPosition = engine::Slerp(targetPosition.value_or(lookTarget), lookTarget, Time::Delta() * LookRate);
    animator_->SetLookAtWeight(Weight, Body, Head, Clamp);
    animator_->SetLookAtPosition(*targetPosition);

    // localVelocity has no vertical part, so only movement over the ground ends the standing pose.
    const bool standing = useFootPlacement && PlayerAnimation->grounded &&
                          engine::Length(PlayerAnimation->localVelocity) <= StandingSpeed;
    for (Foot* foot : {&leftFoot_, &rightFoot_}) {
        if (standing) {
            PlaceFoot(*foot);
        } else {
            // A moving foot goes back to the animation at once. A slow release would hold it to
            // its old place while the body walks on.
            foot->weight = foot->rotationWeight = 0.0f;
        }
        // Sent after PlaceFoot, which may just have changed the weights.
        animator_->SetIKPositionWeight(foot->goal, foot->weight);
        animator_->SetIKRotationWeight(foot->goal, foot->rotationWeight);
    }
}

void kx_PlayerIK::PlaceFoot(Foot& foot) {
    const Object& body = Self();
    // The probe starts above the foot so that it also finds ground higher than the animated sole,
    // such as a step. By default it starts 0.43 above the bone and sweeps 0.43 * 1.25 = 0.5375
    // down, so the sphere's centre ends about 0.11 below the bone.
    const Vector3 start = animator_->Bone(foot.bone)->Position() + engine::Axis::Up * FootHeight;
    if (const auto hit =
            engine::Physics::SphereCast(start, Radious, engine::Axis::Down, FootHeight * FootDownOffset, FootLayers)) {
        // The hit point is on the surface, while the goal is for the ankle, hence the lift by
        // TerrainOffset.
        foot.position = body.InverseTransformPoint(hit->point + engine::Axis::Up * TerrainOffset);
        // The body's forward direction is laid onto the slope, so the foot points ahead and its
        // sole lies flat on the surface. The inverse takes this into the body's frame, and the
        // last line of this method undoes it.
        foot.rotation = engine::Inverse(body.Rotation()) *
                        engine::LookRotation(engine::ProjectOnPlane(body.Forward(), hit->normal), hit->normal);
        foot.weight = PositionWeight;
        foot.rotationWeight = RotationWeight;
    } else {
        // With no ground in reach the last place is kept and only its weight fades. At a frame of
        // 0.02 s a foot loses 8 percent of its remaining weight each time.
        foot.weight = engine::Lerp(foot.weight, 0.0f, Time::Delta() * FootReleaseRate);
        foot.rotationWeight = engine::Lerp(foot.rotationWeight, 0.0f, Time::Delta() * FootReleaseRate);
    }
    animator_->SetIKPosition(foot.goal, body.TransformPoint(foot.position));
    animator_->SetIKRotation(foot.goal, body.Rotation() * foot.rotation);
}

void kx_PlayerIK::UpperBody(const Vector3& lookTarget) {
    if (CustomArmsIKHandler) return CustomArmsIKHandler->OnUpdate();

    const Ref<kx_NetworkGun> gun = PlayerSync ? PlayerSync->CurrenGun : PlayerAnimation->CurrentNetworkGun;
    const Ref<Object> point = gun ? gun->LeftHandPosition : nullptr;
    // Comes before the test below, so the constraint gets its new source even while the hands are
    // off the weapon.
    FollowLeftHandPoint(point);
    const bool onLadder = PlayerAnimation->BodyState == PlayerState::Climbing;
    if (!point || onLadder || PlayerAnimation->isWeaponsBlocked || PlayerAnimation->stopHandsIK) {
        // Starting from zero makes the hands ease back to the weapon in HoldWeapon once the reason
        // has passed, and not snap to it.
        RighHand = LeftHand = 0.0f;
        return;
    }
    HoldWeapon(point, lookTarget);
}

void kx_PlayerIK::FollowLeftHandPoint(Ref<Object> point) {
    // An empty point leaves the constraint on its last source, and an unchanged one needs no work.
    // This runs in each upper pass, so Apply is called only when the weapon's point changes.
    if (!point || point == oldLHTarget || !m_leftArmRef) return;
    oldLHTarget = point;
    if (const auto constraint = m_leftArmRef->GetComponent<engine::ParentConstraint>()) {
        constraint->source = point;
        constraint->Apply();
    }
}

void kx_PlayerIK::HoldWeapon(Ref<Object> leftHandPoint, const Vector3& lookTarget) {
    const PlayerFPState state = PlayerAnimation->FPState;
    const bool running = state == PlayerFPState::Running;
    // Running lets go with both hands. Reloading frees only the left one, which the reload
    // animation needs, and keeps the right on its aim. In other states both hold the weapon.
    const bool pointing = !running && state != PlayerFPState::Reloading;
    const bool aiming = state == PlayerFPState::Aiming || state == PlayerFPState::FireAiming;
    RighHand = engine::Lerp(RighHand, running ? 0.0f : 1.0f, Time::Delta() * HandRate);
    LeftHand = engine::Lerp(LeftHand, pointing ? 1.0f : 0.0f, Time::Delta() * HandRate);
    // Stops at one half while aiming, so the right hand ends midway between its animated place and
    // the sight position. Otherwise it goes to zero, and only the hand's rotation is steered.
    rightArmIKWeight = engine::Lerp(rightArmIKWeight, aiming ? SightWeight : 0.0f, Time::Delta() * SightRate);

    engine::Animator& animator = *animator_;
    // Aims from the shoulder straight at the unsmoothed target. The smoothed point of LowerBody
    // serves the look only.
    const Quaternion aim = engine::LookRotation(lookTarget - animator.Bone(HumanBone::RightUpperArm)->Position());
    animator.SetIKRotation(IKGoal::RightHand, engine::Euler(engine::EulerAngles(aim) + HandOffset));
    animator.SetIKRotationWeight(IKGoal::RightHand, RighHand);
    // Taken from the head bone, so the sight position goes along with the head.
    animator.SetIKPosition(IKGoal::RightHand, animator.Bone(HumanBone::Head)->TransformPoint(AimSightPosition));
    animator.SetIKPositionWeight(IKGoal::RightHand, rightArmIKWeight);

    // The constrained target is a frame behind the weapon, so the hand goes to the point itself.
    animator.SetIKTarget(IKGoal::LeftHand, leftHandPoint);
    animator.SetIKPositionWeight(IKGoal::LeftHand, LeftHand);
    animator.SetIKRotationWeight(IKGoal::LeftHand, LeftHand);
}
