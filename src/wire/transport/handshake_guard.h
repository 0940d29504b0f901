#pragma once

#include <enet/enet.h>

#include <cstddef>
#include <vector>

namespace wire {

/// Keeps requests to connect that are never completed from holding the slots of real players. A listening host
/// answers every request and keeps a slot for it until the other side confirms; left alone, the library waits half a
/// minute for that, so a burst of bare requests would shut everybody else out for as long.
class HandshakeGuard {
public:
    /// A real player's handshake takes one round trip, repeated a few times on a bad link.
    static constexpr enet_uint32 kHandshakeMs = 3000;
    /// Up to this many, handshakes take as long as the library lets them: ending one that the other side took for
    /// complete would leave that side talking to nobody, and a few slow ones keep nobody out.
    static constexpr std::size_t kCalmHalfOpen = 16;
    static constexpr std::size_t kMaxHalfOpen = 1024;

    explicit HandshakeGuard(const ENetHost& host) : since_(host.peerCount), connectIds_(host.peerCount) {}

    /// Counts the handshakes, and when there are many ends those that have taken too long. Called often, with the
    /// library's time.
    void Watch(ENetHost& host, enet_uint32 now);
    /// Before the library takes a request to connect: beyond the bound, the oldest handshake gives way to it. False
    /// when none can, and the request is to be ignored.
    bool Admit(ENetHost& host);
    std::size_t HalfOpen() const { return halfOpen_; }

private:
    /// By slot: when the handshake was first seen, or 0.
    std::vector<enet_uint32> since_;
    std::vector<enet_uint32> connectIds_;
    std::size_t halfOpen_ = 0;
    std::vector<std::size_t> overdue_;
};

}  // namespace wire
