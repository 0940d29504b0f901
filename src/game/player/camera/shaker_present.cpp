/*
 * Turns a game time into a two-axis camera offset. Shake adds up octaves of Perlin noise, gates
 * them with a second noise so that the shake comes in bursts, and scales the result by the current
 * strength without changing any state. Restart sets that strength and Advance moves it, so Advance
 * has to be called as time passes or the shake never ends.
 */
#include "game/player/camera/shaker_present.h"

namespace {

/// The line through the noise that each axis reads, and what centres it.
constexpr float NoiseLine = 0.5f;
constexpr Vector2 NoiseBias{0.0352f, 0.0345f};
constexpr float OctaveSlowDown = 10.0f;

}  // namespace

void ShakerPresent::Describe(engine::Type<ShakerPresent>& type) {
    type.Field("Duration", &ShakerPresent::Duration)
        .Field("amplitude", &ShakerPresent::amplitude)
        .Field("frequency", &ShakerPresent::frequency)
        .Field("octaves", &ShakerPresent::octaves)
        .Field("persistance", &ShakerPresent::persistance)
        .Field("lacunarity", &ShakerPresent::lacunarity)
        .Field("burstFrequency", &ShakerPresent::burstFrequency)
        .Field("burstContrast", &ShakerPresent::burstContrast)
        .Field("fadeInTime", &ShakerPresent::fadeInTime);
}

// Begins at full strength: with `starting` cleared, Advance goes straight to the fall.
void ShakerPresent::Restart(float newInfluence) {
    starting = false;
    currentTime = 1.0f;
    influence = newInfluence;
}

void ShakerPresent::Advance(float seconds) {
    // A duration of 0.4 with a fade-in share of 0.2 gives 0.08 seconds of rise and 0.32 of fall.
    // The tests below keep a phase of no length from dividing by zero.
    const float fadeIn = Duration * fadeInTime;
    if (starting) {
        currentTime = fadeIn > 0.0f ? std::min(currentTime + seconds / fadeIn, 1.0f) : 1.0f;
        starting = currentTime < 1.0f;
    } else {
        currentTime = Duration > fadeIn ? std::max(currentTime - seconds / (Duration - fadeIn), 0.0f) : 0.0f;
    }
}

Vector2 ShakerPresent::Shake(float time) const {
    Vector2 sum;
    float totalWeight = 0.0f;
    float octaveFrequency = frequency;
    float weight = 1.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        // A frequency of 0.98 divides by 0.02 and then by 10, so the noise is read at 5 units a
        // second. Exactly 1 would divide by zero.
        const float along = time / (1.0f - octaveFrequency) / OctaveSlowDown;
        const Vector2 noise{engine::PerlinNoise(along, NoiseLine), engine::PerlinNoise(NoiseLine, along)};
        sum += weight * (2.0f * (noise + NoiseBias) - 1.0f);
        totalWeight += weight;
        octaveFrequency *= lacunarity;
        weight *= persistance;
    }
    // Without octaves there is no weight to divide by.
    if (totalWeight == 0.0f) return {};

    const float burstTime = time / (1.0f - burstFrequency);
    // The power deepens the lulls: at contrast 2, noise of 0.9 becomes 0.81 but 0.5 becomes 0.25.
    const float burst = std::pow(engine::PerlinNoise(burstTime, burstTime), static_cast<float>(burstContrast));
    return sum * burst / totalWeight * amplitude * currentTime * influence;
}

REGISTER_ASSET(ShakerPresent);
