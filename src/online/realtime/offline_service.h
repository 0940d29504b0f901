#pragma once

#include <optional>

#include "wire/room/room_logic.h"

namespace online {

/// Stands in for the server in offline mode: one room, one player, the same rules.
class OfflineService : private wire::RoomMember {
public:
    /// The replies to the request, in order.
    std::vector<wire::Reply> Handle(wire::Request request, const std::string& userId, double now);

private:
    void Enter(const wire::EnterRoom& request, const std::string& userId, double now);
    void Deliver(std::span<const std::uint8_t> reply, wire::Delivery delivery) override;
    /// There is no connection to end; what is over a limit is only left out of the cache, which nobody will read.
    void Expel(wire::DisconnectCause) override {}

    std::optional<wire::RoomLogic> room_;
    int actor_ = 0;
    std::vector<wire::Reply> replies_;
};

}  // namespace online
