#pragma once

#include "game/ground/audio/audio_bank.h"

namespace engine {
class AudioSource;
}

/// Plays and fades a menu scene's music.
class kx_AudioController : public engine::Component {
public:
    static void Describe(engine::Type<kx_AudioController>& type);
    static Ref<kx_AudioController> Instance();

    void PlayBackground();
    void StopBackground();
    /// Sets the music's volume at once and ends its fade.
    void BackgroundVolume(float volume);

    /// Null without a bank or such an entry.
    const kx_AudioBank::AudioInfo* GetAudioInfo(std::string_view name) const;
    const kx_AudioBank::AudioInfo* GetAudioInfo(int indexId) const;

    AssetRef<kx_AudioBank> AudioBank;
    AssetRef<engine::AudioClip> BackgroundClip;
    float MaxBackgroundVolume = 0.3f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartFade(float target, float perSecond);
    Routine Fade(float target, float perSecond);

    Ref<engine::AudioSource> backgroundSource_;
};
