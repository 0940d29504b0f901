#pragma once

#include "online/realtime/network.h"
#include "online/realtime/network_view.h"
#include "online/realtime/remote_call.h"
#include "online/realtime/state_stream.h"

namespace online {

/// A component that works with a network view. Including this header brings in the whole realtime client.
class NetworkBehaviour : public engine::Component {
public:
    /// The view on this object or else the nearest above it; none if there is none.
    engine::Ref<NetworkView> FindView() const;
    /// Throws if there is none.
    NetworkView& View() const { return *FindView(); }

private:
    mutable engine::Ref<NetworkView> view_;
};

/// A NetworkBehaviour that receives the client's callbacks while it is enabled.
class CallbackBehaviour : public NetworkBehaviour, public Callbacks {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace online
