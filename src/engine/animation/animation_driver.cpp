/*
 * Gives each enabled driver a turn in the animation phase and then calls the clip events that came
 * due in it. Enabling a driver lists it with the system, and its turn runs `Advance`, in which a
 * subclass may queue events, before sending them. An event goes to the first component with that
 * action, searching the driver's object and then its parents. Drivers found inactive leave the
 * list after the turns.
 */
#include "engine/animation/animation_driver.h"

#include "engine/animation/pose_mixer.h"

namespace engine {

/// Advances the enabled drivers, in the order in which they were enabled.
class AnimationSystem : public System {
public:
    void Add(AnimationDriver& driver) {
        // A driver disabled and enabled again before the list is swept still has its entry. The
        // flag keeps it from getting a second and running twice a frame.
        if (!std::exchange(driver.listed_, true)) drivers_.emplace_back(driver);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        // Events may enable further drivers, which lengthens the list.
        for (std::size_t index = 0; index < drivers_.size(); ++index) {
            AnimationDriver* driver = drivers_[index].Get();
            if (driver && driver->IsActiveAndEnabled()) Guarded("an animation", [&] { driver->RunFrame(); });
        }
        std::erase_if(drivers_, [](const Ref<AnimationDriver>& driver) {
            // The flag is cleared together with the entry and not in `OnDisable`, so that the two
            // always agree.
            if (driver) driver->listed_ = driver->IsActiveAndEnabled();
            return !driver || !driver->listed_;
        });
    }

private:
    std::vector<Ref<AnimationDriver>> drivers_;
};

REGISTER_SYSTEM(AnimationSystem);

void AnimationDriver::Describe(Type<AnimationDriver>& type) {
    type.Field("speed", &AnimationDriver::speed).Field("unscaledTime", &AnimationDriver::unscaledTime);
}

AnimationDriver::AnimationDriver() = default;
AnimationDriver::~AnimationDriver() = default;

void AnimationDriver::OnEnable() {
    SystemOf<AnimationSystem>().Add(*this);
}

void AnimationDriver::OnDisable() {
    dueEvents_.clear();
}

PoseMixer& AnimationDriver::Mixer() {
    if (!mixer_) mixer_ = std::make_unique<PoseMixer>(Self());
    return *mixer_;
}

void AnimationDriver::RunFrame() {
    Advance((unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed);
    for (std::size_t index = 0; index < dueEvents_.size(); ++index) {
        // Copied, and the size is read anew each round: an action may disable this driver, whose
        // `OnDisable` clears the list and so drops the events that remain.
        const DueEvent due = dueEvents_[index];
        Guarded("an animation event", [&] { Send(*due.event); });
    }
    dueEvents_.clear();
}

void AnimationDriver::QueueEvents(const AssetRef<AnimationClip>& clip, float from, float to) {
    // Standing still or playing backwards calls no events.
    if (clip->Events().empty() || to <= from) return;
    const float firstRound = clip->loop ? std::floor(from) : 0.0f;
    // With `from` 0.95 and `to` 1.15, rounds 0 and 1 are searched, and an event at a tenth of the
    // clip is found at 1.1. A longer step still covers two rounds at most.
    const float lastRound = clip->loop ? std::min(std::floor(to), firstRound + 1.0f) : 0.0f;
    for (float round = firstRound; round <= lastRound; ++round) {
        for (const AnimationEvent& event : clip->Events()) {
            const float at = round + (clip->length > 0.0f ? event.time / clip->length : 0.0f);
            // The start is included and the end is not, so an event on the border of two frames is
            // queued once.
            if (from <= at && at < to) dueEvents_.push_back({clip, &event});
        }
    }
}

void AnimationDriver::Send(const AnimationEvent& event) {
    for (Ref<Object> object = Self(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const TypeInfo* type = component->Description();
            if (const ActionInfo* action = type ? type->FindAction(event.action) : nullptr) {
                return action->call(*component, event.argument);
            }
        }
    }
    Log::Error("The animation event '{}' of {} has no receiver", event.action, Self().Path());
}

}  // namespace engine
