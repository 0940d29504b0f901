/*
 * Takes its content fields from the sound recipe and computes its length once, on loading.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/synth/synthesizer.h"

namespace engine {

REGISTER_ASSET(AudioClip);

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Base<SoundRecipe>();
}

void AudioClip::OnLoaded() {
    length_ = synth::Length(*this);
}

}  // namespace engine
