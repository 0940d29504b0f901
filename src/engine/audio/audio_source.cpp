/*
 * Starts voices in the audio system and keeps shared hold of them, so that changes made here reach
 * the mixer. One voice is the main one, which loops and can be sought; the others are one-shots
 * that run out by themselves. Starting a voice also puts the source on the system's list, and from
 * then on its fields are copied to its voices each frame until none is left.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace engine {
namespace {

constexpr float FullSpread = 180.0f;
/// How much further than its full-volume distance a sound without a source carries.
constexpr float PointSoundReach = 25.0f;

}  // namespace

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("spread", &AudioSource::spread)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .MainField("clip")
        .Action("Play", static_cast<void (AudioSource::*)()>(&AudioSource::Play))
        .Action("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    // Cutting a shot off for the next one would click, so only a loop or another clip is replaced.
    if (main_ && (main_->loop || main_->paused || main_->recipe.get() != clip.Get())) main_->stopped = true;
    main_ = Start(clip, 1.0f);
    // A start time set beforehand is used up by one playing, so the next begins at 0. If nothing
    // could start, it is kept.
    if (main_) main_->time = std::exchange(startTime_, 0.0f);
    // Without this the new voice would keep a default emission, with no position or volume of its
    // own, until the next frame's refresh.
    Refresh();
}

void AudioSource::Play(AssetRef<AudioClip> next) {
    clip = std::move(next);
    Play();
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& shot, float volumeScale) {
    Start(shot, volumeScale);
    Refresh();
}

void AudioSource::Stop() {
    // The mixer shares these voices, so letting go of them would not silence them; the flag does.
    for (const auto& voice : voices_) voice->stopped = true;
    voices_.clear();
    main_.reset();
}

void AudioSource::SetPaused(bool paused) {
    // Only voices that exist now are marked; one started later begins unpaused.
    for (const auto& voice : voices_) voice->paused = paused;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices_, [](const auto& voice) { return !voice->IsOver() && !voice->paused; });
}

float AudioSource::PlayTime() const {
    return main_ && !main_->IsOver() ? main_->time : startTime_;
}

void AudioSource::SetPlayTime(float seconds) {
    startTime_ = std::max(seconds, 0.0f);
    if (!main_ || main_->IsOver()) return;
    // Play leaves an unlooped voice of the same clip sounding, so the old one must be stopped here
    // or both would be heard.
    main_->stopped = true;
    Play();
}

void AudioSource::PlayClipAtPoint(const AssetRef<AudioClip>& shot, const Vector3& position, float shotVolume,
                                  float fullVolumeDistance) {
    if (!shot) return;
    // The whole emission is replaced, so pitch and focus take their defaults. A full-volume
    // distance of 3 gives silence from 75 on.
    SystemOf<audio::AudioSystem>().Play(shot, position)->emission = {
        .position = position,
        .volume = shotVolume,
        .spatialBlend = 1.0f,
        .minDistance = fullVolumeDistance,
        .maxDistance = fullVolumeDistance * PointSoundReach,
    };
}

void AudioSource::PlayClip(const AssetRef<AudioClip>& shot, float shotVolume) {
    // The spatial blend stays 0, so the position given here affects neither loudness nor
    // direction.
    if (shot) SystemOf<audio::AudioSystem>().Play(shot, {})->emission.volume = shotVolume;
}

std::shared_ptr<audio::Voice> AudioSource::Start(const AssetRef<AudioClip>& sound, float gain) {
    if (!sound || !Enabled() || !Self().ActiveInHierarchy()) return nullptr;
    auto& system = SystemOf<audio::AudioSystem>();
    // The flag keeps the source on the system's list only once, however many voices it starts; the
    // system clears it when it drops the source.
    if (!std::exchange(followed_, true)) system.Follow(this);
    voices_.push_back(system.Play(sound, Self().Position()));
    // The gain is kept apart from the emission, which each refresh overwrites, so a one-shot's own
    // scale lasts.
    voices_.back()->gain = gain;
    return voices_.back();
}

bool AudioSource::Refresh() {
    std::erase_if(voices_, [](const auto& voice) { return voice->IsOver(); });
    if (voices_.empty()) return false;
    // Spread turns into focus the other way round: 0 gives 1, 90 gives 0.5, and 180 or more gives
    // 0.
    const audio::Emission emission{
        .position = Self().Position(),
        .volume = volume,
        .pitch = pitch,
        .spatialBlend = spatialBlend,
        .focus = 1.0f - Clamp01(spread / FullSpread),
        .minDistance = minDistance,
        .maxDistance = maxDistance,
    };
    for (const auto& voice : voices_) voice->emission = emission;
    // One-shots never receive the loop flag, or they would not end.
    if (main_ && !main_->IsOver()) main_->loop = loop;
    return true;
}

}  // namespace engine
