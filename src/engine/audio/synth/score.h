#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/synth/sound_recipe.h"

namespace engine::synth {

/// One sounding of a layer.
struct Strike {
    float start = 0.0f;
    float hold = 0.0f;
    float gain = 1.0f;
    float pitchScale = 1.0f;  ///< Multiplies the layer's pitch sweep.
};

/// Hertz of a note name such as "A4", "F#2" or "Bb3". Throws std::invalid_argument for anything else.
float NoteFrequency(std::string_view name);

/// Lays a layer's notes and repeats out in time. Throws std::invalid_argument for a malformed note.
std::vector<Strike> Schedule(const SoundLayer& layer, unsigned seed);

inline float Duration(const SoundLayer& layer, const Strike& strike) {
    return layer.attack + strike.hold + layer.decay;
}

}  // namespace engine::synth
