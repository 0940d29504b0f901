/*
 * Prepares the movement of the local player and drives the part of it that runs once a frame.
 * OnCreate fills the component references for the owner only, and OnEnable takes an empty player_
 * as the sign to subscribe to nothing. Each frame reads the velocity, turns the view, gathers the
 * jump and crouch wishes and then fits the body to the posture. The wishes stay in members until
 * the physics step or the posture code acts on them. Once Finish is set, a frame only turns the
 * view.
 */
#include "game/player/movement/first_person_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/services/match_services.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/utility/utility_helper.h"
#include "game/player/movement/foot_steps_library.h"
#include "game/player/object/player_references.h"
#include "game/player/touch/touch_helper.h"

namespace {

constexpr float StandardGravity = 9.81f;
constexpr float SlowestSpeed = 2.0f;
constexpr float FastestSpeed = 12.0f;
constexpr float SurfaceRayLength = 5.0f;

// A rule without a value counts as 1, which leaves the speed or the gravity as it is.
float LevelMultiplier(PropertiesKeys::EditorGameSettings rule) {
    const SettingsValue* value = kx_UtilityHelper::GetCustomValueFor(rule);
    return value ? value->DefaultFloat : 1.0f;
}

}  // namespace

void kx_FirstPersonController::Describe(engine::Type<kx_FirstPersonController>& type) {
    using Controller = kx_FirstPersonController;
    type.Field("WalkSpeed", &Controller::WalkSpeed)
        .Field("runSpeed", &Controller::runSpeed)
        .Field("crouchSpeed", &Controller::crouchSpeed)
        .Field("slideSpeed", &Controller::slideSpeed)
        .Field("climbSpeed", &Controller::climbSpeed)
        .Field("KnockedSpeed", &Controller::KnockedSpeed)
        .Field("jumpSpeed", &Controller::jumpSpeed)
        .Field("slideTime", &Controller::slideTime)
        .Field("slideFriction", &Controller::slideFriction)
        .Field("JumpMinRate", &Controller::JumpMinRate)
        .Field("AirControlMultiplier", &Controller::AirControlMultiplier)
        .Field("m_StickToGroundForce", &Controller::m_StickToGroundForce)
        .Field("m_GravityMultiplier", &Controller::m_GravityMultiplier)
        .Field("RunFovEffect", &Controller::RunFovEffect)
        .Field("KeepToCrouch", &Controller::KeepToCrouch)
        .Field("FallDamage", &Controller::FallDamage)
        .Field("SafeFallDistance", &Controller::SafeFallDistance)
        .Field("DeathFallDistance", &Controller::DeathFallDistance)
        .Field("feetPositionOffset", &Controller::feetPositionOffset)
        .Field("headBobMagnitude", &Controller::headBobMagnitude)
        .Field("mouseLook", &Controller::mouseLook)
        .Field("headRoot", &Controller::headRoot, engine::Required)
        .Field("CameraRoot", &Controller::CameraRoot, engine::Required)
        .Field("FootStepVolume", &Controller::FootStepVolume)
        .Field("m_StepInterval", &Controller::m_StepInterval)
        .Field("m_RunStepInterval", &Controller::m_RunStepInterval)
        .Field("FootStepLibrary", &Controller::FootStepLibrary)
        .Field("jumpSound", &Controller::jumpSound)
        .Field("landSound", &Controller::landSound)
        .Field("slideSound", &Controller::slideSound)
        .Field("FootAudioSource", &Controller::FootAudioSource)
        .Field("State", &Controller::State, engine::Transient)
        .Field("Velocity", &Controller::Velocity, engine::Transient)
        .Field("isControlable", &Controller::isControlable, engine::Transient);
}

void kx_FirstPersonController::OnCreate() {
    if (!isMine()) return;
    kx_MonoBehaviour::OnCreate();
    player_ = GetComponent<kx_PlayerReferences>();
    m_CharacterController = player_->characterController;
    defaultCameraRPosition = CameraRoot->LocalPosition();
    // OnEnable multiplies this copy, not runSpeed itself. Otherwise each enabling would multiply
    // again: with a rule of 1.5, a speed of 8 would become 12 and then 18.
    templateRunSpeed_ = runSpeed;

    m_AudioSource = Self().AddComponent<engine::AudioSource>();
    // A separate source, so that the footstep volume set below does not also quieten jumps,
    // landings and slides, which play through m_AudioSource.
    if (!FootAudioSource) FootAudioSource = Self().AddComponent<engine::AudioSource>();
    FootAudioSource->volume = FootStepVolume;

    mouseLook.Init(Self(), *headRoot, player_->gunManager);
    // Counts as a jump just made, so the first JumpMinRate seconds refuse one.
    lastJumpTime = Time::Now();
    const auto timer = kx_MatchClock::Instance();
    // Without a clock the player may move at once. With one that has not started yet, he waits for
    // OnMatchStart.
    isControlable = !timer || timer->ClockState() == RoomTimeState::Started;
}

void kx_FirstPersonController::OnEnable() {
    // Relies on OnCreate having run first. On another client's copy player_ is empty, so neither
    // the subscriptions nor the world's gravity are touched.
    if (!player_) return;
    kx_MonoBehaviour::OnEnable();
    kx_EventHandler::OnRoundEnd.Add(this, &kx_FirstPersonController::FinishRound);
    kx_EventHandler::OnChangeWeapon.Add(this, &kx_FirstPersonController::OnChangeWeapon);
    kx_EventHandler::onMatchStart.Add(this, &kx_FirstPersonController::OnMatchStart);
    kx_TouchHelper::OnJump.Add(this, &kx_FirstPersonController::OnJump);
    kx_TouchHelper::OnCrouch.Add(this, &kx_FirstPersonController::OnCrouchClicked);

    using Rule = PropertiesKeys::EditorGameSettings;
    runSpeed = templateRunSpeed_ * LevelMultiplier(Rule::RunSpeed);
    // Gravity belongs to the whole physics world, not to this player. It is worked out from the
    // constant rather than from the current value, so enabling twice gives the same result.
    // MoveInAir reads it back and applies m_GravityMultiplier on top.
    engine::Physics::SetGravity(engine::Axis::Down * StandardGravity * LevelMultiplier(Rule::Gravity));
}

// Has to name the same five events as OnEnable; an event added there needs its removal here.
void kx_FirstPersonController::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_EventHandler::OnRoundEnd.RemoveAll(this);
    kx_EventHandler::OnChangeWeapon.RemoveAll(this);
    kx_EventHandler::onMatchStart.RemoveAll(this);
    kx_TouchHelper::OnJump.RemoveAll(this);
    kx_TouchHelper::OnCrouch.RemoveAll(this);
}

void kx_FirstPersonController::OnUpdate() {
    // Read before the wishes are handled, because FollowCrouchWish compares this velocity with the
    // walking speed to decide between a crouch and a slide.
    Velocity = Finish ? Vector3(0.0f) : m_CharacterController->Velocity();
    VelocityMagnitude = engine::Length(Velocity);
    RotateView();
    if (Finish) return;

    ReadJumpAndCrouch();
    // Comes after the wishes, so that a crouch begun in this frame lowers the capsule in this
    // frame too.
    UpdatePosture();
}

bool kx_FirstPersonController::isGrounded() const {
    return m_CharacterController && m_CharacterController->IsGrounded();
}

void kx_FirstPersonController::SetSpeed(float unloadedSpeed) {
    // With a weight of 1, a run of 8 becomes 7, while a crouch of 2 would become 1 and is raised
    // to 2.
    speed_ = engine::Clamp(unloadedSpeed - WeaponWeight, SlowestSpeed, FastestSpeed);
}

void kx_FirstPersonController::RotateView() {
    // LadderFacing is empty unless he is climbing, so the ladder affects the look only while he is
    // on it.
    mouseLook.LookRotation(Self(), *headRoot, LadderFacing());
}

void kx_FirstPersonController::RotateViewInVehicle() {
    mouseLook.LookRotationClamped(Self(), *headRoot);
}

void kx_FirstPersonController::PlayFootStepAudio(bool) {
    // A climber is not grounded but still makes steps; a sliding player is grounded but makes
    // none.
    if (!FootStepLibrary || State == PlayerState::Sliding || !(isGrounded() || isClimbing)) return;
    std::string surface = "Metal";
    if (!isClimbing) {
        // Off a ladder, the tag of the object below picks the sounds. If nothing lies within 5
        // metres, the tag is "none".
        const auto ground = engine::Physics::Raycast(Self().Position(), engine::Axis::Down, SurfaceRayLength);
        surface = ground ? ground->object->Tag() : "none";
    }
    FootAudioSource->PlayOneShot(kx_FootStepsLibrary::PickNext(FootStepLibrary->SoundsFor(surface)));
}

void kx_FirstPersonController::OnKnocked(bool knocked) {
    State = knocked ? PlayerState::Knocked : PlayerState::Idle;
    // Wishes made before the knock are dropped, or they would be carried out afterwards. Crouching
    // is cleared as well, since UpdatePosture lowers a knocked player by his state alone.
    m_Jump = wantsCrouch_ = false;
    SetCrouching(false);
}

void kx_FirstPersonController::FinishRound() {
    // From here on OnFixedUpdate returns at once, and OnUpdate reports a velocity of zero.
    Finish = true;
    // Others would see the body run on the spot.
    if (State == PlayerState::Walking || State == PlayerState::Running) State = PlayerState::Idle;
}

// Clears the motion only; the crouch, the ladder and Finish keep their values.
void kx_FirstPersonController::ResetState() {
    State = PlayerState::Idle;
    Velocity = m_MoveDir = Vector3(0.0f);
    VelocityMagnitude = 0.0f;
}

void kx_FirstPersonController::OnMatchStart() {
    isControlable = true;
}

void kx_FirstPersonController::OnChangeWeapon(int id) {
    // Takes effect at the next SetSpeed, which each active physics step calls, so a change of
    // weapon needs no further update here.
    WeaponWeight = static_cast<float>(kx_GameData::Instance()->GetWeapon(id).Weight);
}

REGISTER_COMPONENT(kx_FirstPersonController);
