// Running remote calls on the components beside a view.
#include "engine/base/log.h"
#include "online/realtime/remote_call.h"
#include "online/realtime/views.h"

namespace online {

void Views::Receive(const wire::RemoteCall& call, const MessageInfo& info) {
    // A call for a view that is gone is ordinary: it crossed the destruction on its way.
    if (const engine::Ref<NetworkView> view = Find(call.view)) RunCall(*view, call.name, call.arguments, info);
}

// Every component that has the call runs it, each under its own rule for senders. The info is
// taken by value so that the view id can be filled in.
void Views::RunCall(NetworkView& view, std::string_view name, const wire::Array& arguments, MessageInfo info) {
    info.viewId = view.viewId_;
    const Player owner = view.taker_ ? view.taker_ : view.creator_;
    // Without a taker or creator the master stands in as owner, judged by whether the sender was
    // master.
    const bool fromOwner = owner ? owner == info.sender : info.senderWasMaster;
    const auto allows = [&](From rule) {
        // Owner passes only the first test, Master only the second, and OwnerOrMaster either. On a
        // scene view nobody has taken, the master therefore passes every rule.
        return rule == From::Anyone || (rule != From::Master && fromOwner) ||
               (rule != From::Owner && info.senderWasMaster);
    };
    const auto drop = [&](std::string_view reason) {
        engine::Log::Warning("The remote call '{:.64}' from player {} on '{}' was dropped: {}.", name,
                             info.sender.ActorNumber(), view.Self().Name(), reason);
    };

    bool known = false;
    engine::SendToComponents(view.Self(), "a remote call", [&](engine::Component& component) {
        const engine::TypeInfo* type = component.Description();
        if (!type) return;
        const auto found = type->calls.find(name);
        if (found == type->calls.end()) return;
        // Set before the checks, so that a refused call is not also reported as unknown.
        known = true;
        const auto& handler = std::any_cast<const CallHandler&>(found->second);
        if (!allows(handler.from)) {
            drop("he may not send it");
        } else if (!handler.invoke(component, arguments, info)) {
            drop("its arguments do not fit");
        }
    });
    if (!known) drop("no component has it");
}

}  // namespace online
