/*
 * Turns the movement and weapon state that other code writes into this component into animator
 * parameters, layer animations and footstep sounds. On each update ControllerInfo smooths the raw
 * values, Animate sends them to the animator, and ProgressStepCycle adds up the way covered until
 * a step is due. That order matters, because the later two read the movementSpeed that
 * ControllerInfo has just worked out. Shots, hits, weapon changes and reloads arrive as separate
 * calls or events and go to the animator directly, outside this cycle.
 */
#include "game/player/body/player_animations.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "game/ground/settings/game_data.h"
#include "game/player/movement/first_person_controller.h"
#include "game/player/movement/foot_steps_library.h"
#include "game/player/object/krta.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/animation/animator_reload_event.h"
#include "game/player/weapons/gun/network_gun.h"

namespace {

constexpr int BaseLayer = 0, UpperLayer = 1, HitLayer = 2;
// Sent as the animator's "GunType" while weapons are blocked, in place of a GunType value.
constexpr int NoWeapon = -1;
constexpr float SlideFadeSeconds = 0.2f;
constexpr float HandsPauseSeconds = 0.3f;
/// The reload plays a little slow, so that it does not end before the weapon's.
constexpr float ReloadSlack = 0.1f, SlowestReload = 0.1f;
constexpr float StepHearingDistance = 15.0f;
// Factors for the squared speed that ProgressStepCycle adds to the plain speed, so that steps come
// faster than in proportion as the body speeds up.
constexpr float WalkStride = 0.33f, RunStride = 0.38f;
/// The body's origin is at its soles, so the ray for the surface starts a little higher.
constexpr float SurfaceRayLift = 0.3f, SurfaceRayLength = 10.0f;

}  // namespace

REGISTER_COMPONENT(kx_PlayerAnimations);

void kx_PlayerAnimations::Describe(engine::Type<kx_PlayerAnimations>& type) {
    type.Field("m_Update", &kx_PlayerAnimations::m_Update)
        .Field("m_animator", &kx_PlayerAnimations::m_animator)
        .Field("FootStepLibrary", &kx_PlayerAnimations::FootStepLibrary)
        .Field("lerpValueSpeed", &kx_PlayerAnimations::lerpValueSpeed)
        .Field("grounded", &kx_PlayerAnimations::grounded, engine::Transient)
        .Field("velocity", &kx_PlayerAnimations::velocity, engine::Transient)
        .Field("FPState", &kx_PlayerAnimations::FPState, engine::Transient)
        .Field("BodyState", &kx_PlayerAnimations::BodyState, engine::Transient)
        .Field("stepsPlayed", &kx_PlayerAnimations::stepsPlayed_, engine::Transient);
}

void kx_PlayerAnimations::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    PlayerRoot = Root();
    // Read once here, so a later change of the setting does not reach a body that exists already.
    useFootSteps = kx_GameData::Instance()->CalculateNetworkFootSteps;
    if (!useFootSteps) return;
    if (const auto local = kx_KRTA::LocalPlayerReferences(); local && local->firstPersonController) {
        m_StepInterval = local->firstPersonController->m_StepInterval;
        m_RunStepInterval = local->firstPersonController->m_RunStepInterval;
    }
    // Made only when footsteps are on. PlayFootStepAudio uses it without a check, which holds
    // because OnUpdate leads there only under the same flag.
    StepSource = Self().AddComponent<engine::AudioSource>();
    StepSource->spatialBlend = 1.0f;
    StepSource->maxDistance = StepHearingDistance;
}

void kx_PlayerAnimations::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    // The event is shared by all bodies, so OnTPReload has to pick out the calls that concern its
    // own animator.
    kx_AnimatorReloadEvent::OnTPReload.Add(this, &kx_PlayerAnimations::OnTPReload);
}

void kx_PlayerAnimations::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_AnimatorReloadEvent::OnTPReload.RemoveAll(this);
}

void kx_PlayerAnimations::OnUpdate() {
    if (!m_Update) return;
    // Must come before the other two, which read what it computes.
    ControllerInfo(Time::Delta());
    Animate();
    if (useFootSteps) ProgressStepCycle(movementSpeed);
}

void kx_PlayerAnimations::Pose() {
    if (!m_animator) return;
    // Long enough for every smoothed value and cross-fade to arrive.
    constexpr float SettleSeconds = 0.5f;
    // ControllerInfo flips this to true and so takes the present yaw as its reference. The turn
    // then comes out as zero, and whatever the body turned while it was hidden does not show as a
    // sudden spin.
    takesYawThisFrame_ = false;
    ControllerInfo(SettleSeconds);
    Animate();
    m_animator->Evaluate(SettleSeconds);
}

// Works out the smoothed inputs for Animate. `seconds` is the time to smooth over: the frame's for
// an update, a longer one for Pose. With a rate of 12 and a frame of 0.02 s, t is 0.24, so a value
// covers about a quarter of its remaining way.
void kx_PlayerAnimations::ControllerInfo(float seconds) {
    if (!PlayerRoot) return;
    // The animator wants forward and sideways speed as the body sees them, so the world velocity
    // is turned into the root's frame. Its height is dropped, which also keeps a fall out of the
    // length that the foot placement reads.
    localVelocity = PlayerRoot->InverseTransformDirection(velocity);
    localVelocity.y = 0.0f;
    const float t = seconds * lerpValueSpeed;
    vertical = engine::Lerp(vertical, localVelocity.z, t);
    horizontal = engine::Lerp(horizontal, localVelocity.x, t);

    const float yaw = PlayerRoot->EulerAngles().y;
    takesYawThisFrame_ = !takesYawThisFrame_;
    // Frames alternate between taking a new reference and measuring against it. With yaw 10 on a
    // taking frame and 13 on the next, turnSpeed is first 0 and then 3. TurnLerp evens this out
    // before it reaches the animator.
    if (takesYawThisFrame_) lastYRotation = yaw;
    turnSpeed = engine::DeltaAngle(lastYRotation, yaw);
    TurnLerp = engine::Lerp(TurnLerp, turnSpeed, t);
    // Taken from the full velocity, so a jump or a fall counts as well: (3, 4, 0) gives 25.
    movementSpeed = engine::SquaredLength(velocity);
}

void kx_PlayerAnimations::Animate() {
    if (!m_animator) return;
    engine::Animator& animator = *m_animator;
    // Slide is started and left by name only when the state changes. Doing it on each frame would
    // keep asking for the same transition. Because lastBodyState is updated last, both tests still
    // see the state that is being left.
    if (BodyState != lastBodyState) {
        if (lastBodyState == PlayerState::Sliding) animator.CrossFade("Move", SlideFadeSeconds, BaseLayer);
        if (BodyState == PlayerState::Sliding) animator.Play("Slide", BaseLayer);
        lastBodyState = BodyState;
    }
    animator.SetInteger("BodyState", static_cast<int>(BodyState));
    animator.SetFloat("Vertical", vertical);
    animator.SetFloat("Horizontal", horizontal);
    animator.SetFloat("Speed", movementSpeed);
    animator.SetFloat("Turn", TurnLerp);
    animator.SetBool("isGround", grounded);
    // The animator is not told of aimed fire as a state of its own; it gets the value for Firing.
    const PlayerFPState upperState = FPState == PlayerFPState::FireAiming ? PlayerFPState::Firing : FPState;
    animator.SetInteger("UpperState", static_cast<int>(upperState));
}

void kx_PlayerAnimations::PlayFireAnimation(GunType type) {
    if (!m_animator) return;
    if (type == GunType::Machinegun) m_animator->Play("RifleFire", UpperLayer);
    if (type == GunType::Pistol) m_animator->Play("PistolFire", UpperLayer);
    if (type == GunType::Knife) m_animator->Play("FireKnife", UpperLayer);
    if (type == GunType::Launcher) m_animator->Play("LauncherFire", UpperLayer);
}

void kx_PlayerAnimations::OnGetHit() {
    if (m_animator) m_animator->Play(engine::Random().Range(0, 2) == 0 ? "Right Hit" : "Left Hit", HitLayer);
}

void kx_PlayerAnimations::HitPlayer() {
    if (!m_animator) return;
    // Flipped before it is sent. It starts as false, so the first hit sends 1, the second 0, and
    // so on.
    HitType = !HitType;
    m_animator->SetInteger("HitType", HitType ? 1 : 0);
    m_animator->SetTrigger("Hit");
}

void kx_PlayerAnimations::OnWeaponBlock(bool isBlocked) {
    isWeaponsBlocked = isBlocked;
    // cacheWeaponType keeps its value while weapons are blocked, so that lifting the block can
    // bring back the right stance.
    if (m_animator) m_animator->SetInteger("GunType", isBlocked ? NoWeapon : static_cast<int>(cacheWeaponType));
}

void kx_PlayerAnimations::SetNetworkWeapon(GunType type, Ref<kx_NetworkGun> gun) {
    cacheWeaponType = type;
    CurrentNetworkGun = gun;
    if (m_animator) m_animator->SetInteger("GunType", static_cast<int>(type));
    if (!gun || !gun->FirstPersonGun()) reloadSpeed = 1.0f;
    stopHandsIK = true;
    // A pause that is still running is dropped first, so that it cannot end the new one early.
    // With changes at 0 s and 0.2 s, the hands come back at 0.5 s and not at 0.3 s.
    CancelInvoke("ResetHandsIK");
    Invoke("ResetHandsIK", HandsPauseSeconds, &kx_PlayerAnimations::ResetHandsIK);
}

void kx_PlayerAnimations::OnKnocked(bool isKnocked) {
    if (m_animator) m_animator->SetBool("IsKnocked", isKnocked);
}

void kx_PlayerAnimations::OnTPReload(bool enter, engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    if (!(m_animator == &animator) || !CurrentNetworkGun || !CurrentNetworkGun->FirstPersonGun()) return;
    const float reloadTime = CurrentNetworkGun->Info().ReloadTime;
    // Fits the animation's length to the weapon's reload time. A state of 3 s and a reload of 2 s
    // give 3 / 2 - 0.1 = 1.4. A state of 3 s and a reload of 30 s would give about 0, which would
    // freeze the animation, so the lower limit of 0.1 applies. Leaving the state, or a reload time
    // of zero, gives 1; the test for zero also guards the division.
    reloadSpeed = enter && reloadTime > 0.0f ? std::max(state.length / reloadTime - ReloadSlack, SlowestReload) : 1.0f;
    animator.SetFloat("ReloadSpeed", reloadSpeed);
}

// `speed` is the squared speed from ControllerInfo, while the plain speed is taken from `velocity`
// here. Walking at 4 adds 4 + 16 * 0.33 = 9.28 a second, so an interval of 5 gives a step about
// every 0.54 s.
void kx_PlayerAnimations::ProgressStepCycle(float speed) {
    // Below a speed of 1 the cycle stands still but is not reset, so a step that was half done
    // goes on with the next movement.
    if (engine::SquaredLength(velocity) > 1.0f) {
        const float stride = BodyState == PlayerState::Walking ? WalkStride : RunStride;
        m_StepCycle += (engine::Length(velocity) + speed * stride) * Time::Delta();
    }
    if (m_StepCycle <= m_NextStep) return;
    // Counted from the present cycle and not from the old mark, so a long frame gives one step and
    // not several to catch up. States other than Running use the walking interval.
    m_NextStep = m_StepCycle + (BodyState == PlayerState::Running ? m_RunStepInterval : m_StepInterval);
    PlayFootStepAudio();
}

void kx_PlayerAnimations::PlayFootStepAudio() {
    const bool climbing = BodyState == PlayerState::Climbing;
    const bool onFoot = grounded && BodyState != PlayerState::Sliding && BodyState != PlayerState::InVehicle;
    // A step that is refused here has used up its interval already, so landing does not release a
    // stored one.
    if (!FootStepLibrary || !(climbing || onFoot)) return;

    // The "Player" layer is left out, or the ray could stop at a player's colliders and not at the
    // ground.
    const auto ground =
        engine::Physics::Raycast(Self().Position() + engine::Axis::Up * SurfaceRayLift, engine::Axis::Down,
                                 SurfaceRayLength, engine::Physics::DefaultMask & ~engine::LayerMask::Of({"Player"}));
    // Later choices override earlier ones: the common sounds, then water, then metal. Climbing
    // takes metal whatever is below, even when the ray hits nothing.
    kx_FootStepsLibrary::Sounds* sounds = &FootStepLibrary->m_FootstepSounds;
    if (ground && ground->object->HasTag("Water")) sounds = &FootStepLibrary->WatertepSounds;
    if (climbing || (ground && ground->object->HasTag("Metal"))) sounds = &FootStepLibrary->MetalStepSounds;
    if (const auto clip = kx_FootStepsLibrary::PickNext(*sounds)) {
        StepSource->PlayOneShot(clip);
        ++stepsPlayed_;
    }
}
