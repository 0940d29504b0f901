#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// A started routine and what it waits for.
struct RoutineState {
    std::optional<Routine> routine;
    /// The innermost routine, which is the one that waits.
    std::coroutine_handle<> waiting;
    Component* owner = nullptr;
    std::string name;
    Wait::Kind kind = Wait::Kind::Frame;
    std::function<bool()> condition;
    double wakeTime = 0;
    int waitFrame = 0;
    bool executing = false, ended = false;
};

/// Runs the components' routines and delayed calls.
class Scheduler {
public:
    enum class Moment { AfterFrame, AfterPhysicsStep, EndOfFrame };

    static Scheduler& Get();

    RoutineHandle Start(Component& owner, std::string name, Routine routine);
    void Stop(RoutineState& state);
    /// Without a name: all of them.
    void StopRoutines(Component& owner, std::optional<std::string_view> name = {});
    void Resume(Moment moment);
    RoutineState& Current() { return *current_; }

    void AddCall(Component& owner, std::string name, float delay, float interval, std::function<void()> call);
    void CancelCalls(const Component& owner, std::optional<std::string_view> name = {});
    bool HasCall(const Component& owner, std::string_view name) const;
    void RunCalls();

    void Clear();

private:
    struct DelayedCall {
        Ref<Component> owner;
        std::string name;
        double due;
        float interval;
        std::function<void()> call;
    };

    static bool IsDue(const RoutineState& state, Moment moment);
    void Execute(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::unique_ptr<DelayedCall>> calls_;
    RoutineState* current_ = nullptr;
};

}  // namespace engine
