#pragma once

#include <vector>

#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/sound_recipe.h"

namespace engine::synth {

/// Seconds that the recipe lasts, found without synthesising it. Throws std::invalid_argument for a malformed recipe.
float Length(const SoundRecipe& recipe);

/// The recipe as mono samples at `SampleRate`; always the same for the same recipe. Safe on any thread.
std::vector<float> Synthesize(const SoundRecipe& recipe);

}  // namespace engine::synth
