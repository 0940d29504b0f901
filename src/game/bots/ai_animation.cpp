/*
 * Drives a bot's animator from its agent's movement and turns the body over to physics when it
 * dies. Each update smooths the velocity and turning into animator parameters, and the IK pass
 * aims the head at a target that fades in and out. Arm states go through SetArms, which remembers
 * the last one. Ragdolled ends all this: it switches off the component and the animator, pushes
 * the bones and freezes them once they lie still. Bones and hit boxes are matched by index, so the
 * order of both lists matters.
 */
#include "game/bots/ai_animation.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/bots/ai_shooter_agent.h"
#include "game/bots/ai_shooter_health.h"
#include "game/bots/ai_shooter_weapon.h"
#include "game/ground/utility/utility_helper.h"
#include "game/player/body/ragdoll.h"

namespace {

constexpr int LegsLayer = 0, ArmsLayer = 1, ReactionLayer = 2;
constexpr float StrideRate = 10.0f, TurnRate = 7.0f, LookRate = 7.0f, AttentionRate = 4.0f;
constexpr float LookClamp = 0.5f;
constexpr float FallForce = 150.0f;
constexpr float ImpulsePerJumpForce = 0.1f;
/// A body that lies still need not be simulated until it is removed; after so long it is taken to lie still.
constexpr float FirstStillCheck = 1.0f, StillCheckEvery = 0.25f, LongestFall = 3.0f;
constexpr float StillSpeed = 0.2f;

}  // namespace

REGISTER_COMPONENT(kx_AIAnimation);

void kx_AIAnimation::Describe(engine::Type<kx_AIAnimation>& type) {
    type.Field("Weight", &kx_AIAnimation::Weight)
        .Field("Body", &kx_AIAnimation::Body)
        .Field("Head", &kx_AIAnimation::Head)
        .Field("mRigidBody", &kx_AIAnimation::mRigidBody)
        .Field("HitBoxes", &kx_AIAnimation::HitBoxes);
}

void kx_AIAnimation::OnCreate() {
    // In the editor scene the component switches itself off before looking anything up, so
    // animator_ and ai_ stay empty there.
    if (kx_UtilityHelper::GetSceneName() == SceneNames::Editor) return SetEnabled(false);
    kx_MonoBehaviour::OnCreate();
    animator_ = GetComponent<engine::Animator>();
    ai_ = GetComponentInParent<kx_AIShooterAgent>();
    // Kinematic bones follow the animation; physics moves them only after they are released.
    for (const auto& bone : mRigidBody) bone->SetKinematic(true);
}

void kx_AIAnimation::OnUpdate() {
    ControllerInfo();
    Animate();
}

void kx_AIAnimation::ControllerInfo() {
    const Object& bot = ai_->Self();
    const Vector3 localVelocity = bot.InverseTransformDirection(ai_->vel);
    // Closes a share of the gap each frame. At 60 frames a second that is 10/60, so a bot that
    // jumps from 0 to 6 shows 1 after the first frame.
    vertical_ = engine::Lerp(vertical_, localVelocity.z, StrideRate * Time::Delta());
    horizontal_ = engine::Lerp(horizontal_, localVelocity.x, StrideRate * Time::Delta());
    movementSpeed_ = engine::Length(ai_->vel);

    const float yaw = bot.EulerAngles().y;
    // The flag flips each frame, so the yaw is stored on every second one. With yaws of 90 and
    // then 94, the first frame stores 90 and eases towards 0, and the second eases towards 4.
    if (std::exchange(storesYaw_, !storesYaw_)) lastYRotation_ = yaw;
    turnLerp_ = engine::Lerp(turnLerp_, engine::DeltaAngle(lastYRotation_, yaw), TurnRate * Time::Delta());
}

void kx_AIAnimation::Animate() {
    animator_->SetFloat("Vertical", vertical_);
    animator_->SetFloat("Horizontal", horizontal_);
    animator_->SetFloat("Speed", movementSpeed_);
    animator_->SetFloat("Turn", turnLerp_);
    animator_->SetBool("isGround", true);
}

void kx_AIAnimation::OnAnimatorIK(int layer) {
    // One pass is enough for the head, so the other layers are skipped.
    if (layer != LegsLayer || !ai_) return;
    // The other copies are not told of every change of target, but they see where each shot goes.
    std::optional<Vector3> point = isMine() ? std::nullopt : ai_->AIWeapon->RecentAim();
    if (!point && ai_->m_Target) point = ai_->m_Target->Position();
    // While attention is 0 there is no earlier gaze to move on from, so the target is taken at
    // once. Later changes of target are eased.
    if (point) headTarget_ = attention_ > 0.0f ? engine::Lerp(headTarget_, *point, LookRate * Time::Delta()) : *point;
    // Takes a quarter of a second from 0 to 1 at a rate of 4. When the point is lost, headTarget_
    // keeps its last value, so the look fades out in place.
    attention_ = engine::MoveTowards(attention_, point ? 1.0f : 0.0f, AttentionRate * Time::Delta());
    animator_->SetLookAtWeight(Weight * attention_, Body, Head, LookClamp);
    animator_->SetLookAtPosition(headTarget_);
}

void kx_AIAnimation::SetArms(Arms arms) {
    // The animator is told only of real changes. It gets the enumerator's number, 2 for Reloading,
    // so the order of Arms must match the animator's states.
    if (std::exchange(arms_, arms) != arms) animator_->SetInteger("UpperState", static_cast<int>(arms));
}

void kx_AIAnimation::ChangeArms(Arms from, Arms to) {
    // Lets an action that ends late clear its own state without overriding a newer one.
    if (arms_ == from) SetArms(to);
}

void kx_AIAnimation::PlayThrow() {
    // A throw has no arm state of its own and borrows Reloading, while the clip is started
    // directly on the arms layer.
    SetArms(Arms::Reloading);
    animator_->Play("FireGrenade", ArmsLayer);
}

void kx_AIAnimation::OnGetHit() {
    animator_->Play(engine::Random().Value() < 0.5f ? "Right Hit" : "Left Hit", ReactionLayer);
}

void kx_AIAnimation::Ragdolled(const Vector3& from, bool isExplosion) {
    // The animator has to let go of the bones before physics can move them.
    SetEnabled(false);
    animator_->SetEnabled(false);
    Ragdoll::GoLimp(mRigidBody);
    const Vector3 wound = HitBoxes[ai_->AIHealth->lastHitBoxHitted]->Self().Position();
    const Vector3 push = engine::Normalized(ai_->Self().Position() - from) * FallForce;
    // Counts over the hit boxes, so extra bodies at the end of mRigidBody get no push. Each push
    // points away from `from` and acts at the box that was hit last.
    for (int index = 0; HitBoxes.HasIndex(index); ++index) mRigidBody[index]->AddForceAtPosition(push, wound);
    if (isExplosion) Ragdoll::Blast(mRigidBody, from);
    const float fell = Time::Now();
    InvokeRepeating("Settle", FirstStillCheck, StillCheckEvery, [this, fell] {
        const auto moves = [](const auto& bone) { return engine::Length(bone->Velocity()) > StillSpeed; };
        // Looks first after 1 second and then every 0.25. One bone faster than 0.2 keeps the fall
        // going, but after 3 seconds the body is frozen anyway.
        if (Time::Now() - fell < LongestFall && std::ranges::any_of(mRigidBody, moves)) return;
        for (const auto& bone : mRigidBody) bone->SetKinematic(true);
        CancelInvoke("Settle");
    });
}

void kx_AIAnimation::PlatformJump(float force, const Vector3&) {
    animator_->SetEnabled(false);
    for (const auto& bone : mRigidBody) {
        bone->SetKinematic(false);
        bone->useGravity = true;
        // The force is relative, so it acts along each bone's own up axis. A jump force of 200
        // gives an impulse of 20 per bone.
        bone->AddRelativeForce(engine::Axis::Up * force * ImpulsePerJumpForce, engine::ForceMode::Impulse);
    }
    engine::NavMeshAgent& agent = *ai_->Agent;
    agent.updatePosition = agent.updateRotation = true;
    agent.isStopped = false;
    animator_->SetEnabled(true);
}
