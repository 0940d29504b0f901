/*
 * Connects coroutines to the Scheduler. Awaiting a Wait records in the current routine's state
 * what it waits for and which handle to resume, while awaiting a Routine runs it like a nested
 * call whose end resumes the caller.
 */
#include "engine/scene/routine.h"

#include "engine/scene/clock.h"
#include "engine/scene/scheduler.h"

namespace engine {

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    const Clock& clock = TheClock();
    RoutineState& state = Scheduler::Get().Current();
    // This may be a nested routine's handle, not that of the routine first started.
    state.waiting = waiting;
    state.kind = kind_;
    state.condition = std::move(condition_);
    // Seconds(2) awaited at game time 10 gives a wake time of 12.
    state.wakeTime = (kind_ == Kind::RealSeconds ? clock.unscaled : clock.GameTime()) + seconds_;
    state.waitFrame = clock.frame;
}

Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}
Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}
Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}
Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}
Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    handle_.promise().caller = caller;
    // Returning the handle starts the nested routine at once, without a trip through the
    // Scheduler.
    return handle_;
}

void Routine::await_resume() const {
    // An exception that ended the nested routine carries on in the one that awaited it.
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && !state->ended;
}

void RoutineHandle::Stop() const {
    if (const auto state = state_.lock()) Scheduler::Get().Stop(*state);
}

Wait RoutineHandle::Finished() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace engine
