/*
 * Generates the raw waveforms, one sample per call. The phase is counted in turns from 0 to 1 and
 * advances by frequency over sample rate; the periodic waves are computed from it, while noise,
 * pluck and crackle draw on random values and stored state. An oscillator keeps one waveform for
 * life, so the waveforms can share `state_` for different purposes.
 */
#include "engine/audio/synth/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

constexpr float Turn = 2.0f * std::numbers::pi_v<float>;
constexpr float NyquistStep = 0.5f;
constexpr float LowestString = 20.0f;

float Wrap(float phase) {
    return phase - std::floor(phase);
}

/// Rounds off the jump of a saw or square wave, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
    // Just after the jump. At phase 0 this gives -1, which moves a saw from -1 to 0, the middle of
    // its jump.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace

Oscillator::Oscillator(Waveform wave, float startFrequency, unsigned seed, float phase)
    : wave_(wave), noise_(seed), phase_(phase) {
    if (wave != Waveform::Pluck) return;
    const float period = SampleRate / std::max(startFrequency, LowestString);
    // Averaging neighbours in NextPluck shortens the loop by half a sample, so half is added here:
    // 440 Hz has a period of 100.23 and gets 101 samples. The length fixes the pitch, so later
    // frequencies do not bend a pluck.
    string_.resize(std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(period + 0.5f))));
    for (float& sample : string_) sample = noise_.Next();
}

float Oscillator::Next(float frequency) {
    const float step = std::min(frequency / SampleRate, NyquistStep);
    const float phase = phase_;
    phase_ = Wrap(phase_ + step);
    switch (wave_) {
        case Waveform::Sine:
            return std::sin(phase * Turn);
        case Waveform::Triangle:
            // The quarter turn makes it start at 0 and rise, as the sine does.
            return 1.0f - 4.0f * std::abs(Wrap(phase + 0.25f) - 0.5f);
        case Waveform::Saw:
            return 2.0f * phase - 1.0f - EdgeCorrection(phase, step);
        case Waveform::Square:
            // A square jumps twice per turn, up at 0 and down at 0.5, hence the second correction
            // half a turn away with the opposite sign.
            return (phase < 0.5f ? 1.0f : -1.0f) + EdgeCorrection(phase, step) -
                   EdgeCorrection(Wrap(phase + 0.5f), step);
        case Waveform::Metal:
            return NextMetal(step);
        case Waveform::Pluck:
            return NextPluck();
        case Waveform::Noise:
            return noise_.Next();
        case Waveform::Pink:
            return NextPink();
        case Waveform::Brown:
            state_[0] = state_[0] * 0.985f + noise_.Next() * 0.14f;
            return state_[0];
        case Waveform::Crackle:
            return NextCrackle(step);
    }
    return 0.0f;
}

float Oscillator::NextMetal(float step) {
    constexpr std::array Ratios = {1.0f, 1.47f, 2.09f, 2.76f, 5.4f};
    constexpr std::array Levels = {0.4f, 0.25f, 0.2f, 0.2f, 0.1f};
    float sum = 0.0f;
    // Stops at the first partial that would alias, which relies on the ratios ascending. At 5000
    // Hz the last one, at 27000 Hz, is dropped.
    for (std::size_t i = 0; i < Ratios.size() && step * Ratios[i] < NyquistStep; ++i) {
        sum += std::sin(state_[i] * Turn) * Levels[i];
        state_[i] = Wrap(state_[i] + step * Ratios[i]);
    }
    return sum;
}

float Oscillator::NextPluck() {
    const std::size_t next = (stringPosition_ + 1) % string_.size();
    const float sample = string_[stringPosition_];
    // Each pass averages neighbours, so high frequencies fade first, as on a real string.
    string_[stringPosition_] = 0.5f * (sample + string_[next]);
    stringPosition_ = next;
    return sample;
}

float Oscillator::NextPink() {
    // Three leaky integrators approximate a fall of 3 dB an octave.
    const float white = noise_.Next();
    state_[0] = 0.99765f * state_[0] + white * 0.099f;
    state_[1] = 0.963f * state_[1] + white * 0.2965f;
    state_[2] = 0.57f * state_[2] + white * 1.0527f;
    return (state_[0] + state_[1] + state_[2] + white * 0.1848f) * 0.28f;
}

float Oscillator::NextCrackle(float step) {
    constexpr float ClickDecay = 0.975f;
    float& level = state_[0];
    level *= ClickDecay;
    // The test succeeds with a probability of about `step`, which gives roughly `frequency` clicks
    // a second. Multiplying two random values makes loud clicks rarer than quiet ones.
    if (std::abs(noise_.Next()) < step) level = 0.3f + 1.2f * std::abs(noise_.Next() * noise_.Next());
    if (level < 1e-6f) level = 0.0f;
    return level * noise_.Next();
}

}  // namespace engine::synth
