#pragma once

#include "game/ground/audio/audio_bank.h"

namespace engine {
class AudioSource;
}

/// One sound player of a kx_VirtualAudioController. Its object is active while it plays.
class kx_AudioInstance : public engine::Component {
public:
    /// Plays that sound and returns `ID`.
    int SetInstance(const kx_AudioBank::AudioInfo& info);
    void Stop();
    bool isPlaying() const;
    bool isPlayingClip(std::string_view audioName) const { return isPlaying() && playingAudio.Name == audioName; }

    /// Its index in the pool.
    int ID = 0;
    Ref<engine::AudioSource> aSource;
    kx_AudioBank::AudioInfo playingAudio;
};

/// A field of a component that owns sounds: plays those of a bank on a pool of players, which grows when all are busy.
class kx_VirtualAudioController {
public:
    static void Describe(engine::Type<kx_VirtualAudioController>& type);

    /// Makes the players below `parent`, once.
    void Initialized(engine::Component& parent);
    /// The name's case does not matter. None, with a warning, when the bank has no such sound.
    Ref<kx_AudioInstance> PlayClip(std::string_view audioName);
    Ref<kx_AudioInstance> PlayClip(int id);
    void StopClip(std::string_view audioName);

    AssetRef<kx_AudioBank> audioBank;
    int numberOfAudioInstances = 10;
    List<Ref<kx_AudioInstance>> audioInstances;

private:
    void AddInstance();

    Ref<Object> list_;
    int currentInstance_ = 0;
};
