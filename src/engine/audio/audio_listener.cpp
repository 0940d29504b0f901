/*
 * Volume and pause are settings of the ears in the audio system, not of a listener, so they
 * outlast any one of them. Enabling and disabling only add the listener to that system's list and
 * take it out again.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

REGISTER_COMPONENT(AudioListener);

float AudioListener::Volume() {
    return SystemOf<audio::AudioSystem>().ears.volume;
}

void AudioListener::SetVolume(float volume) {
    SystemOf<audio::AudioSystem>().ears.volume = Clamp01(volume);
}

bool AudioListener::IsPaused() {
    return SystemOf<audio::AudioSystem>().ears.paused;
}

void AudioListener::SetPaused(bool paused) {
    SystemOf<audio::AudioSystem>().ears.paused = paused;
}

std::vector<PlayedSound> AudioListener::RecentSounds() {
    return SystemOf<audio::AudioSystem>().RecentSounds();
}

void AudioListener::OnEnable() {
    SystemOf<audio::AudioSystem>().listeners.Add(this);
}

void AudioListener::OnDisable() {
    SystemOf<audio::AudioSystem>().listeners.Remove(this);
}

}  // namespace engine
