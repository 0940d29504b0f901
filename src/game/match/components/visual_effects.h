#pragma once

#include "game/ground/update/mono_behaviour.h"

namespace engine {
class MeshRenderer;
}

// One-purpose components of cameras, surfaces and particles.

/// Makes the camera on its object draw fewer, larger pixels.
class ResoScaler : public engine::Component {
public:
    NAMED_MEMBER_ENUM(FilterMode, Point, Bilinear);

    static void Describe(engine::Type<ResoScaler>& type);

    /// Screen pixels for each drawn one, in both directions.
    float scale = 1.0f;
    FilterMode filterMode = FilterMode::Point;

private:
    void OnLateFrame() override;
    void OnDisable() override;
};

/// Makes a model glow, steadily or in pulses.
class Emission_Controller : public engine::Component {
public:
    static void Describe(engine::Type<Emission_Controller>& type);

    Ref<engine::MeshRenderer> _renderer;
    Color emissionColor;
    float emissionStrength = 1.0f;
    bool pulse = false;
    /// Strength per second.
    float pulseOscillation = 1.0f;

private:
    void OnFrame() override;
};

/// Lets the particle system on its object swell, and later die away.
class kx_ParticleFader : public engine::Component {
public:
    static void Describe(engine::Type<kx_ParticleFader>& type);

    /// Fades the emission out and destroys the object after its last particle.
    void DestroyParticles();

    /// Particles per second.
    float Emission = 12.0f;
    bool StartFadeEmit = false;
    bool DestroyAfterTime = false;
    float DestroyTime = 7.0f;

private:
    void OnStart() override;
    Routine FadeTo(float rate);
    Routine FadeOut();
};

/// Scrolls the surface of the model on its object.
class kx_MaterialOffset : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_MaterialOffset>& type);

    /// Per second.
    float XOffset = 0.0f;
    float YOffset = 0.0f;
    /// The second layer is the object's second renderer.
    bool useSecondLayer = false;
    float SecondXOffset = 0.0f;
    float SecondYOffset = 0.0f;

private:
    void OnUpdate() override;
};

/// Notes in the log that the effect switches were applied.
class kx_PostProcessEffects : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
};
