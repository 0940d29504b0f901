#pragma once

#include <string>
#include <vector>

#include "engine/assets/type.h"

namespace engine {

NAMED_ENUM(Waveform, Sine, Triangle, Saw, Square, Metal, Pluck, Noise, Pink, Brown, Crackle);

/// A frequency in hertz that glides through the listed values. Empty means unused.
struct Sweep : std::vector<float> {
    using std::vector<float>::vector;
    static Sweep FromNode(const Node& node);
};

/// One voice of a sound: a source, filters and an envelope, struck once, repeatedly or along a line of notes.
struct SoundLayer {
    static void Describe(Type<SoundLayer>& type);

    Waveform wave = Waveform::Sine;
    Sweep pitch = {440.0f};
    float gain = 1.0f;
    float start = 0.0f;

    float attack = 0.001f;
    float hold = 0.0f;
    float decay = 0.2f;  ///< Seconds from full level to silence.
    float sweep = 0.0f;  ///< Seconds that every glide takes; 0 is the whole strike.

    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0.7f;
    float drive = 0.0f;

    float detune = 0.0f;   ///< Cents between three unison oscillators; 0 uses one.
    float vibrato = 0.0f;  ///< Semitones.
    float tremolo = 0.0f;  ///< 0 to 1.
    float rate = 6.0f;     ///< Hertz of vibrato and tremolo.

    std::string notes;
    int repeat = 1;
    float every = 0.1f;   ///< Seconds between repeats, or the step of `notes`.
    float fade = 1.0f;    ///< Gain of each repeat relative to the one before.
    float jitter = 0.0f;  ///< 0 to 1: how much the time, pitch and level of the strikes vary.
};

/// Everything needed to synthesise one mono sound.
struct SoundRecipe {
    static void Describe(Type<SoundRecipe>& type);

    std::vector<SoundLayer> layers;
    float volume = 0.9f;  ///< The peak that the result is scaled to.
    float drive = 0.0f;
    float echo = 0.0f;  ///< Level of each echo relative to the one before.
    float echoDelay = 0.2f;
    float reverb = 0.0f;  ///< Level of the reverberation.
    float reverbTime = 1.0f;
    float loop = 0.0f;  ///< When positive, the exact length: whatever rings past it wraps round to the start.
    unsigned seed = 1;
};

}  // namespace engine
