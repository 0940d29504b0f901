/*
 * Drives the crosshair's size and opacity and plays the hit marker. OnAim and OnCrouch only set
 * flags, and OnFire makes the size jump; OnUpdate then draws size and opacity towards what the
 * flags and the current style ask for. Static styles are left out of the resizing and keep the
 * size that Reset gives them. The hit marker runs apart from this, in its own routine started by
 * OnHit.
 */
#include "game/player/hud/crosshair.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/widgets.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/settings/game_data.h"
#include "game/player/hud/crosshair_info.h"

namespace {

constexpr float FadeSpeed = 8.0f;
constexpr const char* HitRoutine = "Hit";

}  // namespace

REGISTER_COMPONENT(kx_UCrosshair);

void kx_UCrosshair::Describe(engine::Type<kx_UCrosshair>& type) {
    type.Field("ScaleLerp", &kx_UCrosshair::ScaleLerp)
        .Field("OnFireScaleRate", &kx_UCrosshair::OnFireScaleRate)
        .Field("OnCrouchReduce", &kx_UCrosshair::OnCrouchReduce)
        .Field("Duration", &kx_UCrosshair::Duration)
        .Field("IncreaseAmount", &kx_UCrosshair::IncreaseAmount)
        .Field("HitMarkerColor", &kx_UCrosshair::HitMarkerColor)
        .Field("Crosshairs", &kx_UCrosshair::Crosshairs, engine::Required)
        .Field("RootContent", &kx_UCrosshair::RootContent, engine::Required)
        .Field("HitMarkerRoot", &kx_UCrosshair::HitMarkerRoot)
        .Field("HitSound", &kx_UCrosshair::HitSound)
        .Field("currentCross", &kx_UCrosshair::currentCross, engine::Transient);
}

Ref<kx_UCrosshair> kx_UCrosshair::Instance() {
    static Ref<kx_UCrosshair> cached;
    if (cached) return cached;
    // Inactive ones count too, so a hidden crosshair is found. A failed search is not cached, and
    // the next call looks again.
    const auto all = engine::FindAll<kx_UCrosshair>(engine::Inactive::Include);
    if (all.empty()) {
        Log::Warning("There are not an cross hair in this scene!");
        return {};
    }
    if (all.Count() > 1) {
        Log::Warning(
            "There are 2 or more cross hair in this scene, if you use multiple cross hair, get the reference manually "
            "instead of by singleton!");
    }
    return cached = all[0];
}

void kx_UCrosshair::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    crossAlpha_ = RootContent->GetComponent<engine::CanvasGroup>();
    // This size is what OnUpdate returns to when the player is not aiming; the style's
    // NormalScaleAmount is used only by Reset.
    initSizeDelta_ = RootContent->size;
    initialPosition_ = RootContent->position;
    initialRotation_ = RootContent->Self().LocalRotation();
    // The marker is optional. Without it hitAlpha_ stays empty, and OnHit returns before
    // AnimateHit would use it.
    if (!HitMarkerRoot) return;
    hitAlpha_ = HitMarkerRoot->GetComponent<engine::CanvasGroup>();
    defaultHitSize_ = HitMarkerRoot->size;
    for (const auto& graphic : HitMarkerRoot->GetComponentsInChildren<engine::Graphic>())
        graphic->color = HitMarkerColor;
}

void kx_UCrosshair::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    if (hitAlpha_) hitAlpha_->alpha = 0.0f;
    if (!kx_GameData::Instance()->showCrosshair) RootContent->Self().SetActive(false);
    kx_EventHandler::onLocalPlayerDeath.Add(this, &kx_UCrosshair::OnLocalDeath);
}

void kx_UCrosshair::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_EventHandler::onLocalPlayerDeath.RemoveAll(this);
}

void kx_UCrosshair::OnLocalDeath() {
    // His next life must not start with what he was doing when he died.
    Block = isAim = isCrouch = false;
    // Must follow the clearing of Block, or Show would ignore the call and leave the crosshair on
    // screen.
    Show(false);
}

kx_UCrosshairInfo& kx_UCrosshair::Style() const {
    // Needs a valid index: Change checks each new one, and the initial 0 relies on the list having
    // at least one style.
    return *Crosshairs[currentCross];
}

Vector2 kx_UCrosshair::CrouchVector() const {
    return Vector2(isCrouch ? OnCrouchReduce : 0.0f);
}

void kx_UCrosshair::OnUpdate() {
    const bool isStatic = Style().isStatic;
    // The static test matters when the style changes during aiming: isAim may still be set, and a
    // static crosshair must stay visible.
    crossAlpha_->alpha = engine::Lerp(crossAlpha_->alpha, isAim && !isStatic ? 0.0f : 1.0f, Time::Delta() * FadeSpeed);
    if (isStatic) return;
    // With the default values, aiming while crouched gives 10 - 8 = 2 on both axes. The size
    // follows unscaled time, so slowed game time does not slow it, unlike the fade above.
    const Vector2 target = (isAim ? Vector2(Style().OnAimScaleAmount) : initSizeDelta_) - CrouchVector();
    RootContent->size = engine::Lerp(RootContent->size, target, Time::UnscaledDelta() * ScaleLerp);
}

void kx_UCrosshair::Change(int id) {
    if (!kx_GameData::Instance()->showCrosshair) return;
    if (!Crosshairs.HasIndex(id)) {
        Log::Warning("the id is more bigger that cross hair list length!");
        return;
    }
    currentCross = id;
    for (int index = 0; index < Crosshairs.Count(); ++index) Crosshairs[index]->Self().SetActive(index == id);
    // OnUpdate does not resize a static style, so a size left by the last shot, such as 60, would
    // otherwise remain.
    if (Style().isStatic) Reset();
}

void kx_UCrosshair::Show(bool show) {
    // Block holds back hiding as well as showing.
    if (!Block && kx_GameData::Instance()->showCrosshair) RootContent->Self().SetActive(show);
}

void kx_UCrosshair::OnFire() {
    // Shots closer together than OnFireScaleRate, 0.1 seconds by default, do not widen it again.
    if (Style().isStatic || Time::Now() < nextFireTime_) return;
    nextFireTime_ = Time::Now() + OnFireScaleRate;
    RootContent->size = Vector2(Style().OnFireScaleAmount) - CrouchVector();
}

void kx_UCrosshair::OnAim(bool aiming) {
    if (!Style().isStatic) isAim = aiming;
}

void kx_UCrosshair::OnCrouch(bool crouching) {
    if (!Style().isStatic) isCrouch = crouching;
}

void kx_UCrosshair::Reset() {
    RootContent->size = Vector2(Style().NormalScaleAmount);
    // Position and rotation are those that OnCreate stored, so it has to run first.
    RootContent->position = initialPosition_;
    RootContent->Self().SetLocalRotation(initialRotation_);
}

void kx_UCrosshair::OnHit() {
    if (!HitMarkerRoot) return;
    // All the pellets of one shot make one sound.
    if (std::exchange(lastHitFrame_, Time::FrameCount()) != Time::FrameCount()) engine::AudioSource::PlayClip(HitSound);
    // Two routines at once would both write the marker's size and opacity, so a new hit ends the
    // old animation and starts afresh.
    StopRoutine(HitRoutine);
    StartRoutine(HitRoutine, AnimateHit());
}

Routine kx_UCrosshair::AnimateHit() {
    HitMarkerRoot->size = defaultHitSize_;
    hitAlpha_->alpha = 1.0f;
    // Each step interpolates from the value already reached, so the change outruns a straight
    // line: at steps of 0.1 the opacity goes 1, 0.9, 0.72, 0.504.
    for (float progress = 0.0f; progress < 1.0f; progress += Time::UnscaledDelta() / Duration) {
        HitMarkerRoot->size = engine::Lerp(HitMarkerRoot->size, Vector2(IncreaseAmount), progress);
        hitAlpha_->alpha = engine::Lerp(hitAlpha_->alpha, 0.0f, progress);
        co_await engine::NextFrame();
    }
    // The loop ends without a step at progress 1, so a faint rest could remain.
    hitAlpha_->alpha = 0.0f;
}
