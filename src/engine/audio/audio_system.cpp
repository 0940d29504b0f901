/*
 * Starts voices for clips, logs each start in a ring, and once a frame, in the audio phase, brings
 * the mixer up to date. The ears and the sources are refreshed before the mixer runs, so it works
 * with this frame's positions.
 */
#include "engine/audio/audio_system.h"

#include "engine/base/log.h"
#include "engine/base/options.h"
#include "engine/scene/time.h"

namespace engine::audio {
namespace {

constexpr std::size_t HistoryLength = 256;

std::unique_ptr<SoundCard> OpenSoundCard() {
    if (!Options().sound) return nullptr;
    auto card = SoundCard::Open();
    if (!card) Log::Warning("No sound device was found; the game runs silent.");
    return card;
}

}  // namespace

REGISTER_SYSTEM(AudioSystem);

AudioSystem::AudioSystem() : mixer_(OpenSoundCard()), history_(HistoryLength) {}

std::shared_ptr<Voice> AudioSystem::Play(const AssetRef<AudioClip>& clip, const Vector3& position) {
    PlayedSound& entry = history_[played_++ % HistoryLength];
    entry.clip = clip->AssetName();
    entry.position = position;
    entry.time = Time::Unscaled();

    auto voice = std::make_shared<Voice>();
    voice->recipe = clip.Shared();
    voice->length = clip->Length();
    mixer_.Add(voice);
    return voice;
}

std::vector<PlayedSound> AudioSystem::RecentSounds() const {
    std::vector<PlayedSound> sounds;
    // The count of sounds played never wraps to the ring's size: after 300 sounds the indices run
    // from 44 to 299, and the oldest sits in slot 44.
    for (std::size_t index = played_ - std::min(played_, HistoryLength); index < played_; ++index) {
        sounds.push_back(history_[index % HistoryLength]);
    }
    return sounds;
}

void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Audio) return;
    // With no listener enabled, the ears stay where they last were.
    if (!listeners.empty()) {
        ears.position = listeners.back()->Self().Position();
        ears.rotation = listeners.back()->Self().Rotation();
    }
    std::erase_if(sources_, [](const Ref<AudioSource>& source) {
        // Clearing the flag as the source leaves the list lets its next sound put it back.
        if (source) source->followed_ = source->Refresh();
        return !source || !source->followed_;
    });
    mixer_.Update(Time::UnscaledDelta(), ears);
}

}  // namespace engine::audio
