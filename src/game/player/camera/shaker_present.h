#pragma once

#include "game/prelude.h"

/// The recipe of one camera shake. Its running state lives here too, so one preset is one shake at a time.
class ShakerPresent : public engine::Asset {
public:
    static void Describe(engine::Type<ShakerPresent>& type);

    float Duration = 0.4f;
    /// Metres.
    float amplitude = 1.0f;
    /// The nearer to 1, the faster the noise.
    float frequency = 0.98f;
    int octaves = 2;
    /// Each further octave's weight and frequency, relative to the one before.
    float persistance = 0.2f;
    float lacunarity = 20.0f;
    float burstFrequency = 0.5f;
    int burstContrast = 2;
    /// A fraction of the duration.
    float fadeInTime = 0.2f;

    /// The strength, from 1 down to 0.
    float currentTime = 1.0f;
    float influence = 1.0f;
    bool starting = false;

    void Restart(float newInfluence);
    void Advance(float seconds);
    bool IsOver() const { return !starting && currentTime <= 0.0f; }
    /// The offset at that game time, at the present strength.
    Vector2 Shake(float time) const;
};
