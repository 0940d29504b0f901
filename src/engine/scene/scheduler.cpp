/*
 * Runs coroutines and timed calls at set moments of the frame. Start runs a routine at once up to
 * its first wait, and Resume continues it when IsDue says so. Stopping or cancelling only marks an
 * entry. The lists are swept after the loops that walk them, so indexes stay valid while user code
 * starts and stops things.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

/// Keeps a wait of exactly so many frames from slipping by one through rounding.
constexpr double Slack = 1e-6;

}  // namespace

Scheduler& Scheduler::Get() {
    static Scheduler scheduler;
    return scheduler;
}

RoutineHandle Scheduler::Start(Component& owner, std::string name, Routine routine) {
    if (!owner.Self().ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object {}", owner.Self().Path());
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    // Read before the routine is moved into the state on the next line.
    state->waiting = routine.handle_;
    state->routine.emplace(std::move(routine));
    state->owner = &owner;
    state->name = std::move(name);
    ++owner.routineCount_;
    // Counted and listed before its first run, so the routine can already be stopped from inside
    // its own body.
    routines_.push_back(state);
    Execute(*state);
    return RoutineHandle(state);
}

// A routine may start another while it runs. The outer one is put back afterwards, so that
// Current() is right again for the rest of its body.
void Scheduler::Execute(RoutineState& state) {
    RoutineState* const outer = std::exchange(current_, &state);
    state.executing = true;
    state.waiting.resume();
    state.executing = false;
    current_ = outer;

    const bool finished = state.routine->handle_.done();
    if (finished) Guarded("a routine", [&] { state.routine->await_resume(); });
    if (finished || state.ended) Stop(state);
}

// A routine that stops itself is still on the call stack, so its coroutine must not be destroyed
// yet. Execute calls Stop again once it has returned; the exchange keeps the owner's count from
// dropping twice.
void Scheduler::Stop(RoutineState& state) {
    if (!std::exchange(state.ended, true)) --state.owner->routineCount_;
    if (!state.executing) state.routine.reset();
}

void Scheduler::StopRoutines(Component& owner, std::optional<std::string_view> name) {
    for (std::size_t index = 0; owner.routineCount_ > 0 && index < routines_.size(); ++index) {
        RoutineState& state = *routines_[index];
        if (!state.ended && state.owner == &owner && (!name || state.name == *name)) Stop(state);
    }
}

// Physics and end-of-frame waits can end in the frame they began. The other kinds are held back
// while `waitFrame` is the current frame. The condition is called only for the kind that is left
// at the end.
bool Scheduler::IsDue(const RoutineState& state, Moment moment) {
    if (state.kind == Wait::Kind::PhysicsStep) return moment == Moment::AfterPhysicsStep;
    if (state.kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
    const Clock& clock = TheClock();
    if (moment != Moment::AfterFrame || state.waitFrame == clock.frame) return false;
    if (state.kind == Wait::Kind::Seconds) return clock.now + Slack >= state.wakeTime;
    if (state.kind == Wait::Kind::RealSeconds) return clock.unscaled + Slack >= state.wakeTime;
    return state.kind == Wait::Kind::Frame || state.condition();
}

void Scheduler::Resume(Moment moment) {
    // The count is taken up front, so routines started during this pass wait for a later one.
    // Indexing survives the list growing.
    for (std::size_t index = 0, count = routines_.size(); index < count; ++index) {
        RoutineState& state = *routines_[index];
        try {
            // `ended` is tested again because the condition may itself have stopped the routine.
            if (!state.ended && IsDue(state, moment) && !state.ended) Execute(state);
        } catch (...) {
            ReportException("a routine's condition");
            Stop(state);
        }
    }
    if (moment == Moment::EndOfFrame) std::erase_if(routines_, [](const auto& state) { return state->ended; });
}

void Scheduler::AddCall(Component& owner, std::string name, float delay, float interval, std::function<void()> call) {
    calls_.push_back(std::make_unique<DelayedCall>(
        DelayedCall{owner, std::move(name), TheClock().GameTime() + delay, interval, std::move(call)}));
}

// Clears the owner instead of erasing, since the call being cancelled may be the one RunCalls is
// running.
void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& call : calls_) {
        if (call->owner == &owner && (!name || call->name == *name)) call->owner = nullptr;
    }
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls_, [&](const auto& call) { return call->owner == &owner && call->name == name; });
}

void Scheduler::RunCalls() {
    const double now = TheClock().now;
    for (std::size_t index = 0, count = calls_.size(); index < count; ++index) {
        DelayedCall& call = *calls_[index];
        if (!call.owner || call.due > now + Slack) continue;
        if (call.interval > 0) {
            // Late repeats are not made up for one by one. With due 1.0, interval 0.5 and now 1.8,
            // the next is due at 1.8, not 1.5; with now 1.2 it is 1.5.
            call.due = std::max(call.due + call.interval, now);
        } else {
            // Released before it runs, so HasCall no longer reports it from inside the call.
            call.owner = nullptr;
        }
        Guarded(call.name.c_str(), call.call);
    }
    std::erase_if(calls_, [](const auto& call) { return !call->owner; });
}

void Scheduler::Clear() {
    routines_.clear();
    calls_.clear();
}

}  // namespace engine
