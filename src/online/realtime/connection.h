#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "wire/messages.h"
#include "wire/transport/udp_host.h"

namespace online {

/// One connection to the server's UDP port, for rooms or for chat: it asks the server where to go, connects, says
/// hello and then carries messages. The first reply is a Welcome.
class Connection : private wire::UdpHost::Handler {
public:
    /// An empty region means the server's default.
    explicit Connection(wire::Hello hello);
    /// Says goodbye.
    ~Connection() override;

    /// What has arrived since the last call.
    std::vector<wire::Reply> Receive();
    /// Requests made while connecting wait for the connection. False, with an error in the log, for one too large.
    bool Send(wire::Request request, wire::Delivery delivery = wire::Delivery::Reliable);
    void Flush();

    /// Set once the connection has failed or ended.
    std::optional<wire::DisconnectCause> EndCause() const { return endCause_; }
    const std::string& Region() const { return hello_.region; }
    std::string ServerAddress() const;
    wire::UdpHost::Totals Traffic() const;

private:
    struct Lookup;

    void Open();
    void OnPeerConnected(wire::PeerId peer, const wire::Address& address) override;
    void OnPeerMessage(wire::PeerId peer, std::span<const std::uint8_t> message) override;
    void OnPeerLost(wire::PeerId peer, wire::DisconnectCause cause) override;

    wire::Hello hello_;
    std::shared_ptr<Lookup> lookup_;
    std::optional<wire::Address> address_;
    std::optional<wire::UdpHost> host_;
    bool connected_ = false;
    std::vector<wire::Bytes> early_;
    std::vector<wire::Reply> arrived_;
    std::optional<wire::DisconnectCause> endCause_;
};

}  // namespace online
