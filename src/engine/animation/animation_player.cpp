/*
 * Keeps the started clips on a fade stack, advances them together and blends them by weight
 * through the mixer. Every way to start a clip ends in the same push, a plain Play being a fade of
 * zero seconds. Only the newest clip queues events and decides when playback has finished.
 */
#include "engine/animation/animation_player.h"

#include "engine/animation/pose_mixer.h"

namespace engine {

void AnimationPlayer::Describe(Type<AnimationPlayer>& type) {
    type.Base<AnimationDriver>()
        .Field("clip", &AnimationPlayer::clip)
        .Field("clips", &AnimationPlayer::clips)
        .MainField("clip")
        .Action("Play", &AnimationPlayer::PlayNamed)
        .Action("Stop", &AnimationPlayer::Stop);
}

void AnimationPlayer::OnEnable() {
    AnimationDriver::OnEnable();
    // `OnDisable` empties the stack, so enabling again restarts `clip`. Something already started
    // while disabled is kept instead.
    if (playing_.IsEmpty()) Play(clip);
}

void AnimationPlayer::OnDisable() {
    AnimationDriver::OnDisable();
    Stop();
}

void AnimationPlayer::Play(const AssetRef<AnimationClip>& played, float clipSpeed) {
    CrossFade(played, 0.0f, clipSpeed);
}

void AnimationPlayer::CrossFade(const AssetRef<AnimationClip>& played, float fadeSeconds, float clipSpeed) {
    if (!played) return;
    playing_.Push({played, Mixer().Bind(played), clipSpeed}, fadeSeconds);
    finished_ = false;
    justStarted_ = true;
}

void AnimationPlayer::Play(std::string_view name, float clipSpeed) {
    CrossFade(name, 0.0f, clipSpeed);
}

void AnimationPlayer::CrossFade(std::string_view name, float fadeSeconds, float clipSpeed) {
    const AssetRef<AnimationClip> named = Clip(name);
    if (!named) Log::Warning("{} has no clip '{}'", Self().Path(), name);
    // An empty reference is ignored there, so after an unknown name the current clip plays on.
    CrossFade(named, fadeSeconds, clipSpeed);
}

void AnimationPlayer::Stop() {
    playing_.Clear();
}

AssetRef<AnimationClip> AnimationPlayer::Clip(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

void AnimationPlayer::Advance(float seconds) {
    if (!IsPlaying()) return;
    // Comes first, so that a fade ending in this frame leaves only the newest clip to advance and
    // mix.
    playing_.Fade(seconds);

    PoseMixer& mixer = Mixer();
    mixer.Begin();
    for (Playing& item : playing_) {
        const float before = item.progress;
        // Progress counts clip lengths: 0.1 seconds at speed 2 in a clip of 4 seconds add 0.05. A
        // clip without length moves on by a whole one each frame.
        item.progress += item.clip->length > 0.0f ? seconds * item.speed / item.clip->length : 1.0f;
        if (&item == &playing_.Newest()) QueueEvents(item.clip, before, item.progress);
        mixer.Add(item.bound, ClipTime(*item.clip, item.progress), item.weight);
    }
    mixer.EndLayer();

    const Playing& newest = playing_.Newest();
    // Must be strictly above 1: `QueueEvents` leaves out its upper bound, so an event at the very
    // end is queued only once progress has passed 1.
    finished_ = !newest.clip->loop && newest.progress > 1.0f && !playing_.IsFading();
    mixer.Write(std::exchange(justStarted_, false));
}

REGISTER_COMPONENT(AnimationPlayer);

}  // namespace engine
