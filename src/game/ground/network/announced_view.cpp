/*
 * Gives a view the same id on all clients: the master allocates and announces it with Allocate,
 * and the others pass received events to Adopt.
 */
#include "game/ground/network/announced_view.h"

#include "game/prelude.h"

namespace AnnouncedView {

using online::Network;

void Allocate(online::NetworkView& view, std::uint8_t eventCode) {
    if (!Network::IsMasterClient() || view.ViewId() != 0) return;
    if (!Network::AllocateRoomViewId(view)) return Log::Error("Failed to allocate a ViewId.");
    // Cached for the room, so that clients who join later receive the id too.
    Network::RaiseEvent(eventCode, wire::Array{view.ViewId()},
                        {.receivers = online::Receivers::Others, .caching = online::Caching::RoomGlobal});
}

void Adopt(online::NetworkView& view, std::uint8_t eventCode, const online::Event& event) {
    // The first id taken stays; later announcements are ignored.
    if (event.code != eventCode || !event.senderWasMaster || view.ViewId() > 0) return;
    // Content that does not start with an int leaves the view without an id.
    if (const auto viewId = event.content.At(0).To<int>()) view.SetViewId(*viewId);
}

}  // namespace AnnouncedView
