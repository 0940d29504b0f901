#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "wire/delivery.h"
#include "wire/room_types.h"
#include "wire/transport/address.h"

namespace wire {

/// Names one connection of a host and is never reused.
using PeerId = std::uint64_t;

/// The largest message that the server takes from a client.
constexpr std::size_t kMaxRequestBytes = 64 * 1024;
/// A peer that acknowledges nothing for this long is gone.
constexpr double kTimeoutSeconds = 8.0;

/// One end of reliable UDP connections. Messages to a peer are gathered and leave together on `Flush`. It reads no
/// clock: time passes only as `Receive` is told, so tests can run it at any speed.
class UdpHost {
public:
    /// Its calls may use the host.
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void OnPeerConnected(PeerId peer, const Address& address) = 0;
        virtual void OnPeerMessage(PeerId peer, std::span<const std::uint8_t> message) = 0;
        /// Not called for a peer that was closed or dropped from this side.
        virtual void OnPeerLost(PeerId peer, DisconnectCause cause) = 0;
    };

    struct Totals {
        std::int64_t bytesIn = 0, bytesOut = 0;
        std::int64_t packetsIn = 0, packetsOut = 0;
        std::int64_t messagesIn = 0, messagesOut = 0;
    };

    /// Port 0 takes a free one. Throws std::runtime_error when the address cannot be bound. Handshakes that are not
    /// completed soon are dropped, and no address may hold more than a few dozen connections unless `limitPerAddress`
    /// is false: for tests and measurements that play many clients on one computer.
    static UdpHost Listen(const Address& address, bool limitPerAddress = true);
    /// A host with one peer, `kServer`, on a socket bound to `from` when its host is set (a loopback address of its
    /// own, for tests that play clients of several addresses). Throws std::runtime_error when no socket can be had.
    static UdpHost Connect(const Address& server, const Address& from = {});
    static constexpr PeerId kServer = 1;

    UdpHost(UdpHost&&) noexcept;
    ~UdpHost();

    /// From now on a thread answers the other side whenever `Receive` has not been called for a while, so that a long
    /// blocking load does not end the connection. What arrives meanwhile waits for the next `Receive`.
    void KeepAliveInBackground();

    /// Never blocks. `now` is in seconds; a jump of over a second counts as one second.
    void Receive(double now, Handler& handler);
    /// Does nothing for a peer that is gone or not yet connected.
    void Send(PeerId peer, std::span<const std::uint8_t> message, Delivery delivery);
    void Flush();
    /// Sends what is waiting, then a goodbye, and forgets the peer.
    void Close(PeerId peer);
    /// Tells the peer why, and forgets it along with whatever was waiting.
    void Drop(PeerId peer, DisconnectCause cause);
    /// Blocks until a datagram is there, for at most that long.
    void WaitForTraffic(double seconds) const;

    /// The socket, for waiting on many hosts at once.
    int Descriptor() const;
    int Port() const;
    const Totals& Traffic() const;

private:
    class Implementation;
    explicit UdpHost(std::unique_ptr<Implementation> implementation);

    std::unique_ptr<Implementation> self_;
};

}  // namespace wire
