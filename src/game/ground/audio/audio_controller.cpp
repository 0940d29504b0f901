/*
 * Runs background music on a source that is created at the first play, and looks up entries of a
 * sound bank. Starting and stopping both go through StartFade, which replaces the running fade
 * with a new one, so one fade at a time moves the volume.
 */
#include "game/ground/audio/audio_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/ground/settings/properties_keys.h"

namespace {

// Volume change per second: up to the default ceiling of 0.3 the rise takes 30 seconds, while the
// fall from there takes 0.6.
constexpr float RisePerSecond = 0.01f;
constexpr float FallPerSecond = 0.5f;

}  // namespace

void kx_AudioController::Describe(engine::Type<kx_AudioController>& type) {
    type.Field("AudioBank", &kx_AudioController::AudioBank)
        .Field("BackgroundClip", &kx_AudioController::BackgroundClip)
        .Field("MaxBackgroundVolume", &kx_AudioController::MaxBackgroundVolume)
        .Action("BackgroundVolume", &kx_AudioController::BackgroundVolume);
}

Ref<kx_AudioController> kx_AudioController::Instance() {
    return engine::Singleton<kx_AudioController>();
}

void kx_AudioController::OnEnable() {
    // The stored music volume replaces the field, whose own value serves as the fallback.
    MaxBackgroundVolume =
        PropertiesKeys::GetFloatPrefs(PropertiesKeys::GetKey(PropertiesKeys::UserSettings::Music), MaxBackgroundVolume);
}

void kx_AudioController::OnDisable() {
    StopAllRoutines();
}

void kx_AudioController::PlayBackground() {
    if (!BackgroundClip) return;
    if (!backgroundSource_) backgroundSource_ = Self().AddComponent<engine::AudioSource>();
    backgroundSource_->volume = 0.0f;
    backgroundSource_->loop = true;
    backgroundSource_->Play(BackgroundClip);
    StartFade(MaxBackgroundVolume, RisePerSecond);
}

void kx_AudioController::StopBackground() {
    // Fades to silence only; the source itself is not stopped. Without a source there is nothing
    // to fade, and Fade relies on this check.
    if (backgroundSource_) StartFade(0.0f, FallPerSecond);
}

void kx_AudioController::BackgroundVolume(float volume) {
    if (!backgroundSource_) return;
    // A fade still running would overwrite the new volume on its next step.
    StopAllRoutines();
    backgroundSource_->volume = volume;
}

void kx_AudioController::StartFade(float target, float perSecond) {
    StopAllRoutines();
    StartRoutine(Fade(target, perSecond));
}

Routine kx_AudioController::Fade(float target, float perSecond) {
    // The exact comparison ends the loop because MoveTowards does not overshoot but lands on the
    // target itself.
    while (backgroundSource_->volume != target) {
        backgroundSource_->volume = engine::MoveTowards(backgroundSource_->volume, target, perSecond * Time::Delta());
        co_await engine::EndOfFrame();
    }
}

const kx_AudioBank::AudioInfo* kx_AudioController::GetAudioInfo(std::string_view name) const {
    return AudioBank ? AudioBank->AudioBank.Find([&](const auto& info) { return info.Name == name; }) : nullptr;
}

const kx_AudioBank::AudioInfo* kx_AudioController::GetAudioInfo(int indexId) const {
    // The pointer leads into the bank's own list, so it must not be kept across changes to that
    // list.
    return AudioBank && AudioBank->AudioBank.HasIndex(indexId) ? &AudioBank->AudioBank[indexId] : nullptr;
}

REGISTER_COMPONENT(kx_AudioController);
