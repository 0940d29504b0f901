#pragma once

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace engine::audio {

/// Carries the sources' and the listener's state to the mixer once a frame.
class AudioSystem : public System {
public:
    AudioSystem();

    Ears ears;
    List<AudioListener*> listeners;

    std::shared_ptr<Voice> Play(const AssetRef<AudioClip>& clip, const Vector3& position);
    /// Refreshes the source every frame until it has nothing left to play.
    void Follow(Ref<AudioSource> source) { sources_.push_back(source); }
    std::vector<PlayedSound> RecentSounds() const;

    void Run(Phase phase) override;

private:
    Mixer mixer_;
    std::vector<Ref<AudioSource>> sources_;
    /// A ring, so that playing allocates nothing here once it is full.
    std::vector<PlayedSound> history_;
    std::size_t played_ = 0;
};

}  // namespace engine::audio
