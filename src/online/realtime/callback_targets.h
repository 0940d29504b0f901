#pragma once

#include <functional>

#include "online/realtime/callbacks.h"

/// The list of registered Callbacks.
namespace online::CallbackTargets {

void Add(Callbacks& target);
void Remove(Callbacks& target);
/// Calls those that were registered when it began and still are. A failure ends only that one call.
void ForEach(const std::function<void(Callbacks&)>& call);

template <class... Parameters, class... Arguments>
void Notify(void (Callbacks::*callback)(Parameters...), const Arguments&... arguments) {
    ForEach([&](Callbacks& target) { (target.*callback)(arguments...); });
}

}  // namespace online::CallbackTargets
