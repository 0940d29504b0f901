/*
 * Raises a sound source from silence to TargetVolume along a curve, after an optional delay.
 * Enabling the component starts the routine and disabling it ends it, so enabling it again begins
 * from zero.
 */
#include "game/ground/audio/audio_fader.h"

#include "engine/audio/audio_source.h"

void kx_AudioFader::Describe(engine::Type<kx_AudioFader>& type) {
    type.Field("TargetVolume", &kx_AudioFader::TargetVolume)
        .Field("Delay", &kx_AudioFader::Delay)
        .Field("FadeInOnStart", &kx_AudioFader::FadeInOnStart)
        .Field("FadeDutation", &kx_AudioFader::FadeDutation)
        .Field("FadeInCurve", &kx_AudioFader::FadeInCurve)
        .Field("ASource", &kx_AudioFader::ASource);
}

void kx_AudioFader::OnEnable() {
    if (!ASource) ASource = GetComponent<engine::AudioSource>();
    if (FadeInOnStart) StartRoutine(FadeIn());
}

void kx_AudioFader::OnDisable() {
    StopAllRoutines();
}

Routine kx_AudioFader::FadeIn() {
    ASource->volume = 0.0f;
    // At least a frame: the source may be enabled after this component.
    co_await engine::Seconds(std::max(Delay, 0.0f));
    ASource->Play();
    // With target 0.8, duration 2 and the default linear curve, 0.5 seconds in gives 0.8 * 0.25 =
    // 0.2. A duration of zero skips the loop and so the division.
    for (float elapsed = 0.0f; elapsed < FadeDutation; elapsed += Time::Delta()) {
        ASource->volume = TargetVolume * FadeInCurve.Evaluate(elapsed / FadeDutation);
        co_await engine::NextFrame();
    }
    // The last step in the loop falls short of the full duration, so the target is set here.
    ASource->volume = TargetVolume;
}

REGISTER_COMPONENT(kx_AudioFader);
