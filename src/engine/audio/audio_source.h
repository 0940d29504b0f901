#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

namespace audio {
struct Voice;
class AudioSystem;
}  // namespace audio

/// Plays clips from its object. Its fields may be changed while it plays. It falls silent when it is disabled, and
/// playing on a disabled source, or playing no clip, does nothing.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    AssetRef<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnEnable = false;
    /// 0 sounds the same everywhere; 1 comes from the object's place.
    float spatialBlend = 0.0f;
    /// Degrees by which the sound is widened; at 180 and above it has no direction left.
    float spread = 0.0f;
    /// Full volume up to `minDistance`, silence from `maxDistance` on.
    float minDistance = 3.0f;
    float maxDistance = 80.0f;

    /// Plays `clip` from the start, or from where SetPlayTime put it.
    void Play();
    /// Makes `next` the clip and plays it.
    void Play(AssetRef<AudioClip> next);
    /// Plays a clip once, on top of whatever else the source plays.
    void PlayOneShot(const AssetRef<AudioClip>& shot, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot.
    void Stop();
    void SetPaused(bool paused);
    /// True while the clip or a one-shot plays.
    bool IsPlaying() const;

    /// Seconds into `clip`.
    float PlayTime() const;
    void SetPlayTime(float seconds);

    /// Plays a clip once at a place in the world, with no object.
    static void PlayClipAtPoint(const AssetRef<AudioClip>& shot, const Vector3& position, float shotVolume = 1.0f,
                                float fullVolumeDistance = 3.0f);
    /// Plays a clip once, the same everywhere, with no object: for the interface. It survives a scene change.
    static void PlayClip(const AssetRef<AudioClip>& shot, float shotVolume = 1.0f);

private:
    friend class audio::AudioSystem;

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<audio::Voice> Start(const AssetRef<AudioClip>& sound, float gain);
    /// Passes the fields on to the voices and says whether any is left.
    bool Refresh();

    std::shared_ptr<audio::Voice> main_;
    std::vector<std::shared_ptr<audio::Voice>> voices_;
    float startTime_ = 0.0f;
    bool followed_ = false;
};

}  // namespace engine
