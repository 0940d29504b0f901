/*
 * Keeps an event's listener list and calls its listeners and content-bound actions. Adding or
 * removing builds a new list and swaps it in, while CallListeners walks the snapshot it holds.
 * Listeners and actions each run under Guarded, which passes a failure to ReportException, so one
 * that throws does not stop the next.
 */
#include "engine/scene/event.h"

#include "engine/assets/action_binding.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// A life without a slot belongs to a listener with no owner, or with an owner that is not an
// Entity, so it never counts as gone.
bool IsGone(const Lifetime& life) {
    return life.slot && !life.Alive();
}

// Takes a copy: an action may change the list.
void CallEach(std::vector<std::shared_ptr<const ActionBinding>> actions, const Node& value) {
    for (const auto& action : actions) Guarded("an action", [&] { action->Call(value); });
}

}  // namespace

void ReportException(const char* during) noexcept {
    try {
        // Rethrows the exception in flight to find its type; with none being handled, this would
        // terminate the program.
        throw;
    } catch (const std::exception& failure) {
        Log::Error("Failure in {}: {}", during, failure.what());
    } catch (...) {
        Log::Error("Failure in {}", during);
    }
}

// The list is replaced, never changed, so a running call keeps its snapshot without copying.
void EventBase::AddListener(Listener listener) {
    auto next = listeners_ ? *listeners_ : std::vector<Listener>();
    // Each addition also drops listeners whose owner is gone, so dead entries don't pile up.
    std::erase_if(next, [](const Listener& old) { return IsGone(old.life); });
    next.push_back(std::move(listener));
    listeners_ = std::make_shared<const std::vector<Listener>>(std::move(next));
}

void EventBase::RemoveListener(Key key) {
    if (!listeners_) return;
    auto next = *listeners_;
    const auto last = std::find_if(next.rbegin(), next.rend(), [&](const Listener& old) { return old.key == key; });
    if (last == next.rend()) return;
    // A reverse iterator's base lies one past its element, hence the step. With keys A, B, A,
    // removing A erases index 2 and keeps index 0.
    next.erase(std::next(last).base());
    listeners_ = std::make_shared<const std::vector<Listener>>(std::move(next));
}

void EventBase::RemoveAll(const void* owner) {
    if (!listeners_) return;
    auto next = *listeners_;
    std::erase_if(next, [&](const Listener& old) { return old.key.owner == owner; });
    listeners_ = std::make_shared<const std::vector<Listener>>(std::move(next));
}

bool EventBase::HasListeners() const {
    return !actions.empty() || (listeners_ && std::ranges::any_of(*listeners_, [](const Listener& listener) {
                                    return !IsGone(listener.life);
                                }));
}

void EventBase::CallListeners(void* const* args) const {
    const auto snapshot = listeners_;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
        // Checked just before each call, because an earlier listener may have ended this one's
        // owner. A listener removed during the round is still called from the snapshot.
        if (!IsGone(listener.life)) Guarded("an event listener", [&] { listener.call(args); });
    }
}

void EventBase::CallActions() const {
    CallEach(actions, {});
}
void EventBase::CallActions(bool value) const {
    CallEach(actions, Write(value));
}
void EventBase::CallActions(int value) const {
    CallEach(actions, Write(value));
}
void EventBase::CallActions(float value) const {
    CallEach(actions, Write(value));
}
void EventBase::CallActions(const std::string& value) const {
    CallEach(actions, Write(value));
}

}  // namespace engine
