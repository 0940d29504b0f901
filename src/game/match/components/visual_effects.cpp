/*
 * Drives simple effects on cameras, materials and particle systems. Resolution, glow and scrolling
 * are set anew as frames pass, so changed fields take effect while running. The particle fader
 * works with routines instead: one moves the emission rate to a target, and the closing one waits
 * for it before destroying the object.
 */
#include "game/match/components/visual_effects.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/ground/events/event_handler.h"

void ResoScaler::Describe(engine::Type<ResoScaler>& type) {
    type.Field("scale", &ResoScaler::scale).Field("filterMode", &ResoScaler::filterMode);
}

void ResoScaler::OnLateFrame() {
    engine::Camera& camera = *GetComponent<engine::Camera>();
    // A scale of 2 renders at 0.5 of the resolution; 0 or less falls back to full resolution
    // instead of dividing by it.
    camera.renderScale = scale > 0.0f ? 1.0f / scale : 1.0f;
    camera.pixelated = filterMode == FilterMode::Point;
}

void ResoScaler::OnDisable() {
    if (const auto camera = GetComponent<engine::Camera>()) camera->renderScale = 1.0f;
}

void Emission_Controller::Describe(engine::Type<Emission_Controller>& type) {
    type.Field("_renderer", &Emission_Controller::_renderer, engine::Required)
        .Field("emissionColor", &Emission_Controller::emissionColor)
        .Field("emissionStrength", &Emission_Controller::emissionStrength)
        .Field("pulse", &Emission_Controller::pulse)
        .Field("pulseOscillation", &Emission_Controller::pulseOscillation);
}

void Emission_Controller::OnFrame() {
    // The pulse climbs from 0 to emissionStrength and back. With a strength of 2 and an
    // oscillation of 1 a cycle lasts 4 seconds, and at 3 seconds the strength is 1.
    const float strength =
        pulse ? engine::PingPong(Time::Now() * pulseOscillation, emissionStrength) : emissionStrength;
    _renderer->emission = emissionColor * Color{strength, strength, strength, 1.0f};
}

void kx_ParticleFader::Describe(engine::Type<kx_ParticleFader>& type) {
    type.Field("Emission", &kx_ParticleFader::Emission)
        .Field("StartFadeEmit", &kx_ParticleFader::StartFadeEmit)
        .Field("DestroyAfterTime", &kx_ParticleFader::DestroyAfterTime)
        .Field("DestroyTime", &kx_ParticleFader::DestroyTime)
        .Action("DestroyParticles", &kx_ParticleFader::DestroyParticles);
}

void kx_ParticleFader::OnStart() {
    if (DestroyAfterTime) Invoke("DestroyParticles", DestroyTime, &kx_ParticleFader::DestroyParticles);
    if (!StartFadeEmit) return;
    // Starts from nothing, so the rate has to climb: at 7 per second, an Emission of 12 is reached
    // after about 1.7 seconds.
    GetComponent<engine::ParticleSystem>()->rate = 0.0f;
    StartRoutine(FadeTo(Emission));
}

void kx_ParticleFader::DestroyParticles() {
    // Ends a swelling still under way, which would otherwise raise the rate while FadeOut() lowers
    // it.
    StopAllRoutines();
    // An inactive object has no fade to show, so it is destroyed at once.
    if (!Self().ActiveInHierarchy()) return engine::Destroy(Self());
    StartRoutine(FadeOut());
}

Routine kx_ParticleFader::FadeTo(float rate) {
    constexpr float ChangePerSecond = 7.0f;
    const auto particles = GetComponent<engine::ParticleSystem>();
    // The exact comparison ends the loop because MoveTowards() stops on the target and does not
    // overshoot.
    while (particles->rate != rate) {
        particles->rate = engine::MoveTowards(particles->rate, rate, ChangePerSecond * Time::Delta());
        co_await engine::NextFrame();
    }
}

Routine kx_ParticleFader::FadeOut() {
    co_await FadeTo(0.0f);
    // Particles emitted last may live this long, so the object waits for them.
    engine::Destroy(Self(), GetComponent<engine::ParticleSystem>()->lifetime.high);
}

void kx_MaterialOffset::Describe(engine::Type<kx_MaterialOffset>& type) {
    type.Field("XOffset", &kx_MaterialOffset::XOffset)
        .Field("YOffset", &kx_MaterialOffset::YOffset)
        .Field("useSecondLayer", &kx_MaterialOffset::useSecondLayer)
        .Field("SecondXOffset", &kx_MaterialOffset::SecondXOffset)
        .Field("SecondYOffset", &kx_MaterialOffset::SecondYOffset);
}

void kx_MaterialOffset::OnUpdate() {
    const auto layers = GetComponents<engine::MeshRenderer>();
    // Scaling by the frame time makes the offsets speeds: an XOffset of 0.5 moves the surface by 1
    // in 2 seconds at any frame rate.
    layers[0]->OwnMaterial().offset += Vector2(XOffset, YOffset) * Time::Delta();
    if (useSecondLayer) layers[1]->OwnMaterial().offset += Vector2(SecondXOffset, SecondYOffset) * Time::Delta();
}

void kx_PostProcessEffects::OnEnable() {
    kx_EventHandler::OnEffectChange.Add(
        this, [](bool, bool, bool, bool, bool) { Log::Info("THIS SHOULD PROBABLY BE REMOVED!"); });
}

void kx_PostProcessEffects::OnDisable() {
    // Pairs with OnEnable(), so that enabling the object again does not register the handler
    // twice.
    kx_EventHandler::OnEffectChange.RemoveAll(this);
}

REGISTER_COMPONENT(ResoScaler);
REGISTER_COMPONENT(Emission_Controller);
REGISTER_COMPONENT(kx_ParticleFader);
REGISTER_COMPONENT(kx_MaterialOffset);
REGISTER_COMPONENT(kx_PostProcessEffects);
