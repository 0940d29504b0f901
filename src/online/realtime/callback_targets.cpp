/*
 * Keeps one process-wide list of raw pointers to callback targets and calls them in the order they
 * registered. It does not own them: the base destructor takes a target off the list, so an entry
 * does not outlive its object.
 */
#include "online/realtime/callback_targets.h"

#include <algorithm>

#include "engine/scene/event.h"

namespace online {
namespace {

/// Never destroyed, because a static target may unregister while the program exits.
std::vector<Callbacks*>& Targets() {
    static auto* targets = new std::vector<Callbacks*>();
    return *targets;
}

bool IsRegistered(Callbacks* target) {
    return std::ranges::find(Targets(), target) != Targets().end();
}

}  // namespace

Callbacks::~Callbacks() {
    CallbackTargets::Remove(*this);
}

void CallbackTargets::Add(Callbacks& target) {
    if (!IsRegistered(&target)) Targets().push_back(&target);
}

void CallbackTargets::Remove(Callbacks& target) {
    std::erase(Targets(), &target);
}

void CallbackTargets::ForEach(const std::function<void(Callbacks&)>& call) {
    // Walks a copy, because a callback may add or remove targets. The lookup compares only the
    // pointer, so a target destroyed by an earlier callback is skipped without touching its
    // memory.
    for (Callbacks* target : std::vector(Targets())) {
        if (IsRegistered(target)) engine::Guarded("a network callback", [&] { call(*target); });
    }
}

}  // namespace online
