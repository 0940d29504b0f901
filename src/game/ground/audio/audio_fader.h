#pragma once

#include "game/prelude.h"

namespace engine {
class AudioSource;
}

/// Fades the sound source on its object in whenever it is enabled.
class kx_AudioFader : public engine::Component {
public:
    static void Describe(engine::Type<kx_AudioFader>& type);

    float TargetVolume = 1.0f;
    float Delay = 0.0f;
    bool FadeInOnStart = true;
    float FadeDutation = 1.0f;
    engine::Curve FadeInCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Ref<engine::AudioSource> ASource;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine FadeIn();
};
