#pragma once

#include <map>

#include "engine/animation/animation_driver.h"

namespace engine {

/// Plays one clip at a time on its object and those below it. A clip that does not loop holds its last pose.
class AnimationPlayer : public AnimationDriver {
public:
    static void Describe(Type<AnimationPlayer>& type);

    /// Plays whenever the component is enabled.
    AssetRef<AnimationClip> clip;
    /// The clips that can be played by name.
    std::map<std::string, AssetRef<AnimationClip>, std::less<>> clips;

    /// Starts from the beginning, even if that clip is playing. An empty clip changes nothing.
    void Play(const AssetRef<AnimationClip>& played, float clipSpeed = 1.0f);
    void CrossFade(const AssetRef<AnimationClip>& played, float fadeSeconds, float clipSpeed = 1.0f);
    /// An unknown name logs a warning.
    void Play(std::string_view name, float clipSpeed = 1.0f);
    void CrossFade(std::string_view name, float fadeSeconds, float clipSpeed = 1.0f);
    /// Leaves the pose as it is.
    void Stop();

    bool IsPlaying() const { return !playing_.IsEmpty() && !finished_; }
    /// Empty for an unknown name.
    AssetRef<AnimationClip> Clip(std::string_view name) const;

private:
    struct Playing {
        AssetRef<AnimationClip> clip;
        int bound = 0;
        float speed = 1.0f, progress = 0.0f, weight = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    void PlayNamed(const std::string& name) { Play(name); }

    FadeStack<Playing> playing_;
    bool finished_ = false, justStarted_ = false;
};

}  // namespace engine
