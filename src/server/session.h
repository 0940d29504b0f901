#pragma once

#include <optional>

#include "wire/room/room_logic.h"
#include "wire/transport/udp_host.h"

namespace server {

/// One client's connection to the UDP port.
class Session : public wire::RoomMember {
public:
    Session(wire::UdpHost& host, wire::PeerId peer, const wire::Address& address, double now);

    void Send(wire::Reply reply);
    void Deliver(std::span<const std::uint8_t> reply, wire::Delivery delivery) override;
    /// The gateway ends the connection before its poll returns.
    void Expel(wire::DisconnectCause cause) override;
    std::optional<wire::DisconnectCause> ExpelledFor() const { return expelledFor_; }

    /// Takes a request from the session's allowance; false when that is used up. An ordinary request weighs 1.
    bool Charge(std::size_t bytes, int weight, double now);

    const wire::Address address;
    const double connectedAt;
    /// Set once the client has been welcomed.
    std::optional<wire::Hello> hello;

private:
    /// Fills at a steady rate up to a brim, so bursts pass and floods do not.
    struct Allowance {
        double perSecond, brim, left = brim;

        bool Take(double amount, double elapsed);
    };

    wire::UdpHost& host_;
    wire::PeerId peer_;
    std::optional<wire::DisconnectCause> expelledFor_;
    double lastChargedAt_;
    // The bursts leave room for a master who builds a whole level of room objects in one frame.
    Allowance requests_{.perSecond = 1000, .brim = 10'000};
    Allowance bytes_{.perSecond = 128 * 1024, .brim = 2 << 20};
};

}  // namespace server
