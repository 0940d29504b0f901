#pragma once

#include <span>

namespace engine::synth {

/// A resonant two-pole filter that stays stable while its cutoff sweeps.
class Filter {
public:
    enum class Pass { Low, High, Band };

    explicit Filter(Pass pass) : pass_(pass) {}

    void Tune(float cutoff, float resonance);
    float Process(float input);

private:
    Pass pass_;
    float slope_ = 0.0f;
    float damping_ = 1.0f;
    float scale_ = 1.0f;
    float band_ = 0.0f;
    float low_ = 0.0f;
};

/// Soft clipping; a `drive` of 0 leaves the sample alone.
float Saturate(float sample, float drive);

/// Adds repeats, each `level` times as loud as the last and a little duller.
void AddEcho(std::span<float> samples, float delay, float level);

/// Adds a diffuse tail that dies away in `time` seconds.
void AddReverb(std::span<float> samples, float time, float level);

/// Scales the samples so that the loudest is `peak`.
void Normalize(std::span<float> samples, float peak);

}  // namespace engine::synth
