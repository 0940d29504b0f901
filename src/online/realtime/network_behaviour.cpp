/*
 * Caches a view once found, repeating failed searches, and ties callback registration to being
 * enabled.
 */
#include "online/realtime/network_behaviour.h"

namespace online {

engine::Ref<NetworkView> NetworkBehaviour::FindView() const {
    if (!view_) view_ = GetComponentInParent<NetworkView>();
    return view_;
}

void CallbackBehaviour::OnEnable() {
    Network::AddCallbackTarget(*this);
}

void CallbackBehaviour::OnDisable() {
    Network::RemoveCallbackTarget(*this);
}

}  // namespace online
