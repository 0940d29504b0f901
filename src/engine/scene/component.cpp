/*
 * Gives components their switches, timers and routines by passing each request on with the
 * component itself as owner. Scheduler keeps the routines and delayed calls, and Lifecycle decides
 * which hooks run.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

// Setting the value it already has does nothing.
void Component::SetEnabled(bool enabled) {
    // Before it is created, a component waits for its turn in the scene's order.
    if (std::exchange(enabled_, enabled) != enabled && created_) Lifecycle::Get().RefreshRunning(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutine({}, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    return Scheduler::Get().Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    Scheduler::Get().StopRoutines(*this, name);
}
void Component::StopAllRoutines() {
    Scheduler::Get().StopRoutines(*this);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    // A single call is a repeating one with an interval of 0.
    InvokeRepeating(std::move(name), seconds, 0, std::move(call));
}

void Component::InvokeRepeating(std::string name, float firstSeconds, float everySeconds, std::function<void()> call) {
    Scheduler::Get().AddCall(*this, std::move(name), firstSeconds, everySeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    Scheduler::Get().CancelCalls(*this, name);
}
void Component::CancelInvoke() {
    Scheduler::Get().CancelCalls(*this);
}
bool Component::IsInvoking(std::string_view name) const {
    return Scheduler::Get().HasCall(*this, name);
}

void Component::WatchPose(bool watch) {
    // The object counts its watchers, so a repeated request must stop here or the component would
    // be counted twice.
    if (std::exchange(watchesPose_, watch) == watch) return;
    object_->poseWatchers_ += watch ? 1 : -1;
    if (watch) object_->UpdatePose();
}

// This body and the three below run only where a class has no override. They tell Lifecycle to
// leave the component out of that phase, so an override must not call its base version.
void Component::OnFrame() {
    Lifecycle::Get().NeverCall(*this, Lifecycle::Frame);
}
void Component::OnPhysicsStep() {
    Lifecycle::Get().NeverCall(*this, Lifecycle::PhysicsStep);
}
void Component::OnLateFrame() {
    Lifecycle::Get().NeverCall(*this, Lifecycle::LateFrame);
}
void Component::OnGui() {
    Lifecycle::Get().NeverCall(*this, Lifecycle::Gui);
}

}  // namespace engine
