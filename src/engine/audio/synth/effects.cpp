/*
 * Shapes finished or running sample streams with a filter, soft clipping, echo, reverberation and
 * peak scaling. Echo and reverberation share one feedback delay line; the reverberation runs eight
 * of them side by side and then smears their sum. The span functions work in place, while the
 * filter carries its state from sample to sample.
 */
#include "engine/audio/synth/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/synth/oscillator.h"

namespace engine::synth {
namespace {

constexpr float LowestCutoff = 10.0f;
// Stays below half the sample rate, where the tangent in Tune would run off to infinity.
constexpr float HighestCutoff = 0.45f * SampleRate;
constexpr float LowestResonance = 0.1f;
// A thousandth of the starting level, or -60 dB.
constexpr float Silence = 0.001f;
/// Keeps feedback loops out of the slow subnormal range.
constexpr float Floor = 1e-15f;

/// Adds to `output` what comes out of a delay line that feeds back through a gentle low-pass.
void AddFeedbackDelay(std::span<const float> input, std::span<float> output, std::size_t delay, float feedback,
                      float level) {
    constexpr float Brightness = 0.55f;
    std::vector<float> line(std::max<std::size_t>(delay, 1));
    float dulled = 0.0f;
    for (std::size_t i = 0, at = 0; i < input.size(); ++i) {
        // The line is read before it is written, which makes the delay exactly its length. Input
        // is also read before output is written, so AddEcho may pass one span as both.
        dulled += (line[at] - dulled) * Brightness;
        line[at] = input[i] + dulled * feedback + Floor;
        output[i] += dulled * level;
        if (++at == line.size()) at = 0;
    }
}

// An all-pass stage: it spreads each sample out in time but leaves the balance of frequencies
// alone. The delay must not be 0.
void Diffuse(std::span<float> samples, std::size_t delay) {
    constexpr float Spread = 0.6f;
    std::vector<float> line(delay);
    for (std::size_t i = 0, at = 0; i < samples.size(); ++i) {
        const float delayed = line[at];
        line[at] = samples[i] + delayed * Spread;
        samples[i] = delayed - line[at] * Spread;
        if (++at == line.size()) at = 0;
    }
}

}  // namespace

void Filter::Tune(float cutoff, float resonance) {
    slope_ = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff, LowestCutoff, HighestCutoff) / SampleRate);
    damping_ = 1.0f / std::max(resonance, LowestResonance);
    scale_ = 1.0f / (1.0f + slope_ * (slope_ + damping_));
}

// Solves both integrators for the current sample, then moves their stored states on. Call Tune
// first: until then slope_ is 0, and the low and band outputs stay silent.
float Filter::Process(float input) {
    const float band = scale_ * (band_ + slope_ * (input + Floor - low_));
    const float low = low_ + slope_ * band;
    band_ = 2.0f * band - band_;
    low_ = 2.0f * low - low_;
    if (pass_ == Pass::Low) return low;
    return pass_ == Pass::Band ? band : input - damping_ * band - low;
}

float Saturate(float sample, float drive) {
    return drive > 0.0f ? std::tanh(sample * (1.0f + drive)) : sample;
}

void AddEcho(std::span<float> samples, float delay, float level) {
    AddFeedbackDelay(samples, samples, static_cast<std::size_t>(delay * SampleRate), level, level);
}

void AddReverb(std::span<float> samples, float time, float level) {
    // Prime lengths, so that the reflections never line up into a tone.
    constexpr std::array<std::size_t, 8> Reflections = {1087, 1223, 1381, 1523, 1699, 1871, 2053, 2269};
    constexpr std::array<std::size_t, 4> Diffusers = {613, 419, 271, 139};
    constexpr float ReflectionShare = 0.3f;

    // A separate buffer lets each delay line hear the dry sound and not the tail of the others.
    std::vector<float> tail(samples.size());
    for (const std::size_t delay : Reflections) {
        // Picks the gain per pass that reaches Silence after `time`: 1087 samples at 1 second make
        // about 40.6 passes, so each keeps about 0.84.
        const float feedback = std::pow(Silence, static_cast<float>(delay) / (time * SampleRate));
        AddFeedbackDelay(samples, tail, delay, feedback, level * ReflectionShare);
    }
    for (const std::size_t delay : Diffusers) Diffuse(tail, delay);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += tail[i];
}

void Normalize(std::span<float> samples, float peak) {
    constexpr float Inaudible = 1e-9f;
    float loudest = 0.0f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Leaves silence alone, which also avoids dividing by zero.
    if (loudest < Inaudible) return;
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace engine::synth
