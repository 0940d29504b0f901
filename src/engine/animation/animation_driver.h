#pragma once

#include <array>

#include "engine/animation/animation_clip.h"

namespace engine {

class PoseMixer;

/// What the state machine and the clip player share: a turn in every frame between OnFrame and OnLateFrame, the
/// mixer and the clips' events.
class AnimationDriver : public Component {
public:
    static void Describe(Type<AnimationDriver>& type);
    AnimationDriver();
    ~AnimationDriver() override;

    /// Multiplies the speed of everything played.
    float speed = 1.0f;
    bool unscaledTime = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Moves on by that many seconds, which include `speed`, and writes the pose.
    virtual void Advance(float seconds) = 0;
    PoseMixer& Mixer();
    /// Notes the clip's events between two times counted in clip lengths. They are called once the pose is written.
    void QueueEvents(const AssetRef<AnimationClip>& clip, float from, float to);

private:
    friend class AnimationSystem;
    struct DueEvent {
        AssetRef<AnimationClip> clip;
        const AnimationEvent* event;
    };

    void RunFrame();
    void Send(const AnimationEvent& event);

    std::unique_ptr<PoseMixer> mixer_;
    std::vector<DueEvent> dueEvents_;
    bool listed_ = false;
};

/// The last few things played, each with a `weight`. The newest fades in while the others fade out together.
template <class Item>
class FadeStack {
public:
    void Clear() { count_ = 0; }
    void Push(Item item, float fadeSeconds) {
        if (fadeSeconds <= 0.0f) count_ = 0;
        if (count_ == Capacity) {
            items_[1].weight += items_[0].weight;
            std::shift_left(items_.begin(), items_.end(), 1);
            --count_;
        }
        item.weight = fadeSeconds > 0.0f ? 0.0f : 1.0f;
        items_[count_++] = item;
        fadeSeconds_ = fadeSeconds;
    }
    void Fade(float seconds) {
        if (!IsFading()) return;
        const float before = Newest().weight;
        const float after = before + seconds / fadeSeconds_;
        if (after >= 1.0f) return Push(Newest(), 0.0f);
        for (Item& item : *this) item.weight *= (1.0f - after) / (1.0f - before);
        Newest().weight = after;
    }

    bool IsEmpty() const { return count_ == 0; }
    bool IsFading() const { return count_ > 0 && Newest().weight < 1.0f; }
    Item& Newest() { return items_[count_ - 1]; }
    const Item& Newest() const { return items_[count_ - 1]; }
    Item* begin() { return items_.data(); }
    Item* end() { return items_.data() + count_; }

private:
    static constexpr int Capacity = 4;
    std::array<Item, Capacity> items_{};
    int count_ = 0;
    float fadeSeconds_ = 0.0f;
};

/// The time within a clip at `progress`, which is counted in clip lengths.
inline float ClipTime(const AnimationClip& clip, float progress) {
    return (clip.loop ? progress - std::floor(progress) : Clamp01(progress)) * clip.length;
}

}  // namespace engine
