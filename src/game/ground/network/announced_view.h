#pragma once

#include "online/realtime/network_behaviour.h"

/// A manager's view that has no id in the scene: the master allocates one and announces it with a cached event.
namespace AnnouncedView {

/// Acts only on the master, while the view has no id. A new master tries again, since the old one may have left before
/// he had loaded the map.
void Allocate(online::NetworkView& view, std::uint8_t eventCode);
/// Takes the id from the event, if that is the master's announcement and the view has none yet.
void Adopt(online::NetworkView& view, std::uint8_t eventCode, const online::Event& event);

}  // namespace AnnouncedView
