/*
 * Plays a first-person weapon's draw, fire, hide, reload and movement animations and works out how
 * long they last. They go through Play, which drives either the state machine by state name or the
 * clip player by clip. Quick grenades, the draw after a throw and reloads by cartridges are
 * routines that wait for such lengths, and HideWeapon stops them. Movement arrives through a
 * callback given to the parent kx_WeaponBob and ends in UpdateAnimated, where tempState_ remembers
 * the last state shown.
 */
#include "game/player/weapons/animation/weapon_animation.h"

#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "game/player/camera/camera_wiggle.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"
#include "game/player/weapons/motion/equipment_handler.h"
#include "game/player/weapons/motion/weapon_bob.h"

namespace {

constexpr float HideFade = 0.25f, CartridgeFade = 0.2f, CancelFade = 0.32f, MovementFade = 0.2f;
constexpr float DrawAfterFireGap = 0.1f;

// A clip of 2 seconds at speed 2 lasts 1 second. A missing clip or a speed of zero or less gives 0
// rather than a division by zero.
float SecondsOf(const kx_WeaponAnimation::Clip& clip, float speed = 1.0f) {
    return clip && speed > 0.0f ? clip->length / speed : 0.0f;
}

/// The speed at which the clip lasts that long.
float SpeedFor(const kx_WeaponAnimation::Clip& clip, float seconds) {
    // A clip of 3 seconds that must last 2 plays at speed 1.5; without a clip or a time, the speed
    // stays normal.
    return clip && seconds > 0.0f ? clip->length / seconds : 1.0f;
}

}  // namespace

void kx_WeaponAnimation::OnStart() {
    equipmentHandler_ = Self().AddComponent<Ashgrove::EquipmentHandler>();
    equipmentHandler_->Camera = Self().Root().GetComponentInChildren<kx_CameraWiggle>();
}

void kx_WeaponAnimation::OnEnable() {
    const Ref<kx_WeaponBob> bob = GetComponentInParent<kx_WeaponBob>();
    if (!bob) return;
    // Matches none of the states that UpdateAnimated plays, so the first one after enabling is not
    // skipped as a repeat.
    tempState_ = PlayerState::Jumping;
    if (!UsesAnimator() || !AnimatedMovements) return bob->AnimatedThis({}, false);
    bob->AnimatedThis(
        [self = Ref(this)](PlayerState state) {
            // The bob may still call after this weapon was switched off or destroyed.
            if (self && self->IsActiveAndEnabled()) self->UpdateAnimated(state);
        },
        true);
}

void kx_WeaponAnimation::OnDisable() {
    if (equipmentHandler_) equipmentHandler_->ClearDelayedCamForces();
}

Ref<kx_Gun> kx_WeaponAnimation::ParentGun() const {
    return GetComponentInParent<kx_Gun>();
}

Ref<kx_GunManager> kx_WeaponAnimation::GunManager() const {
    return GetComponentInParent<kx_GunManager>();
}

Ref<engine::Animator> kx_WeaponAnimation::StateMachine() const {
    return GetComponent<engine::Animator>();
}

float kx_WeaponAnimation::Play(std::string_view state, const Clip& clip, float speed, float fadeSeconds) {
    if (UsesAnimator()) {
        // The speed belongs to the whole machine, so it is set on every play; otherwise a fast
        // shot would also speed up the walk after it. The fade is scaled with it: 0.25 seconds at
        // speed 2 is passed as 0.5.
        StateMachine()->speed = speed;
        StateMachine()->CrossFade(state, fadeSeconds * speed, 0);
    } else {
        GetComponent<engine::AnimationPlayer>()->CrossFade(clip, fadeSeconds, speed);
    }
    // The length is the clip's even when the state machine plays, so the clip passed in has to
    // match the state.
    return SecondsOf(clip, speed);
}

float kx_WeaponAnimation::Fire() {
    if (UsesAnimator()) return Play("Fire", SoloFireClip, FireSpeed);
    if (FireAnimations.empty()) return 0.0f;
    const Clip& drawn = FireAnimations[engine::Random().Range(0, FireAnimations.Count())];
    // An unset entry in the list falls back to the first.
    return Play("Fire", drawn ? drawn : FireAnimations[0], FireSpeed);
}

float kx_WeaponAnimation::AimFire() {
    return Play("AimFire", FireAimAnimation, FireSpeed);
}

float kx_WeaponAnimation::KnifeFire(bool Quickfire) {
    if (UsesAnimator()) return Play(Quickfire ? "QuickFire" : "Fire", SoloFireClip, FireSpeed);
    return FireAimAnimation ? Play("Fire", Quickfire ? QuickFireAnim : FireAimAnimation, FireSpeed) : 0.0f;
}

float kx_WeaponAnimation::FireGrenade(bool fastFire) {
    if (fastFire) {
        StartRoutine(FastGrenade());
        // The routine draws before it throws, so the caller gets both lengths: 0.5 to draw and 1
        // to fire make 1.5.
        return GetFirePlusDrawLenght();
    }
    if (!UsesAnimator()) return AimFire();
    const float length = Play("Fire", FireAimAnimation, FireSpeed);
    // With a throw of 1 second and a ReloadTime of 2, the next draw starts after 3.1 seconds.
    if (DrawAfterFire) StartRoutine(DrawAfter(length + ParentGun()->Info().ReloadTime + DrawAfterFireGap));
    return length;
}

Routine kx_WeaponAnimation::FastGrenade() {
    // The call starts the draw at once and its length is the wait; without a draw clip the wait is
    // 0.
    co_await engine::Seconds(DrawWeapon());
    AimFire();
}

Routine kx_WeaponAnimation::DrawAfter(float seconds) {
    co_await engine::Seconds(seconds);
    DrawWeapon();
}

float kx_WeaponAnimation::DrawWeapon() {
    return DrawName ? Play("Draw", DrawName, DrawSpeed) : 0.0f;
}

float kx_WeaponAnimation::HideWeapon() {
    // A pending draw, throw or cartridge must not play over the hiding.
    StopAllRoutines();
    // The fade is kept within the clip: one that lasts 0.1 seconds fades for 0.1, not 0.25.
    return TakeOut ? Play("Hide", TakeOut, HideSpeed, std::min(HideFade, SecondsOf(TakeOut, HideSpeed))) : 0.0f;
}

float kx_WeaponAnimation::GetDrawLenght() const {
    return SecondsOf(DrawName, DrawSpeed);
}

float kx_WeaponAnimation::GetFireLenght() const {
    return SecondsOf(FireAimAnimation, FireSpeed);
}

void kx_WeaponAnimation::Reload(float ReloadTime) {
    if (!ReloadName) return;
    const Ref<Ashgrove::EquipmentPhysics> physics = GetComponentInParent<Ashgrove::EquipmentPhysics>();
    if (!UsesAnimator() && equipmentHandler_ && physics) {
        // Camera forces still waiting from an earlier action would mix with those of the reload.
        equipmentHandler_->ClearDelayedCamForces();
        equipmentHandler_->PlayCameraForces(physics->ReloadLoopCamForces);
    }
    Play("Reload", ReloadName, SpeedFor(ReloadName, ReloadTime));
}

void kx_WeaponAnimation::SplitReload(float /*ReloadTime*/, int Bullets) {
    // A cancel left from an earlier reload would end this one after its first cartridge.
    cancelReload_ = false;
    StartRoutine(CartridgeReload(Bullets));
}

Routine kx_WeaponAnimation::CartridgeReload(int bullets) {
    const Ref<kx_Gun> gun = ParentGun();
    const float clipPlayerFade = UsesAnimator() ? 0.0f : CartridgeFade;
    gun->PlayReloadAudio(0);
    co_await engine::Seconds(Play("StartReload", StartReloadAnim, 1.0f, clipPlayerFade));

    bool cancelled = false;
    for (int inserted = 0; inserted < bullets && !cancelled; ++inserted) {
        Play("Insert", InsertAnim, SpeedFor(InsertAnim, InsertSpeed));
        GunManager()->HeadAnimation(kx_GunManager::HeadInsert);
        gun->PlayReloadAudio(1);
        co_await engine::Seconds(InsertSpeed);
        // Counted once the insertion has played out, so a routine stopped midway adds nothing for
        // that cartridge.
        gun->AddBullet(1);
        // Read after the cartridge is added, so a cancel during the second of five leaves two
        // added. A cancel during the opening animation still lets one in.
        cancelled = cancelReload_;
    }

    GunManager()->HeadAnimation(kx_GunManager::HeadRests);
    if (!cancelled) gun->PlayReloadAudio(2);
    const float fade = cancelled && UsesAnimator() ? CancelFade : clipPlayerFade;
    const char* state = cancelled ? "AfterReload" : "EndReload";
    // Both endings take their length from the same clip, and the weapon's reload is finished after
    // either.
    co_await engine::Seconds(Play(state, AfterReloadAnim, 1.0f, fade));
    gun->FinishReload();
}

void kx_WeaponAnimation::UpdateAnimated(PlayerState playerState) {
    const PlayerFPState weaponState = ParentGun()->FPState;
    if (weaponState != PlayerFPState::Idle && weaponState != PlayerFPState::Running) {
        // The weapon is busy, and the movement that follows starts without a fade.
        tempState_ = PlayerState::Jumping;
        return;
    }
    // Drawing, hiding and attacking play out first, and the movement is then taken up afresh.
    const Ref<engine::Animator> animator = StateMachine();
    const std::string_view current = animator->CurrentState(0).name;
    if (current != "Idle" && current != "Walk" && current != "Run") {
        // Standing equals none of the three states played below, so the next one is played even if
        // it was the last shown, and with a fade, unlike after Jumping. Fire and Hide are not cut
        // short here; other states, such as Draw, give way once played through.
        tempState_ = PlayerState::Standing;
        if (current == "Fire" || current == "Hide" || animator->CurrentState(0).normalizedTime < 1.0f) return;
    }
    // A change under way is left to end, except out of Idle, which may be interrupted.
    if (animator->IsInTransition(0) && current != "Idle") return;

    // Whatever is neither walking nor running, a jump for instance, is shown as idling.
    if (playerState != PlayerState::Walking && playerState != PlayerState::Running) playerState = PlayerState::Idle;
    if (playerState == tempState_) return;
    const char* state = playerState == PlayerState::Idle      ? "Idle"
                        : playerState == PlayerState::Walking ? "Walk"
                                                              : "Run";
    // Only the state name counts here: OnEnable registers this callback for state machines alone,
    // and the length from IdleClip is not used.
    Play(state, IdleClip, 1.0f, tempState_ == PlayerState::Jumping ? 0.0f : MovementFade);
    tempState_ = playerState;
}
