#pragma once

#include <array>
#include <vector>

#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/sound_recipe.h"

namespace engine::synth {

constexpr int SampleRate = 44100;

/// Produces one waveform, sample by sample, at a frequency that may change as it goes.
class Oscillator {
public:
    Oscillator(Waveform wave, float startFrequency, unsigned seed, float phase = 0.0f);

    float Next(float frequency);

private:
    float NextMetal(float step);
    float NextPluck();
    float NextPink();
    float NextCrackle(float step);

    Waveform wave_;
    Noise noise_;
    float phase_;
    std::array<float, 5> state_{};
    std::vector<float> string_;
    std::size_t stringPosition_ = 0;
};

}  // namespace engine::synth
