#pragma once

#include <stdexcept>

#include "wire/messages.h"
#include "wire/transport/udp_host.h"

namespace support {

/// A client that says exactly what it is told to and keeps every reply: a neighbour, an attacker, or load.
class RawClient : private wire::UdpHost::Handler {
public:
    /// `from` may name a loopback address of its own, such as 127.0.0.2, so that one computer plays several addresses.
    explicit RawClient(int port, const wire::Address& from = {})
        : host_(wire::UdpHost::Connect(wire::Address::Loopback(port), from)) {}

    void Poll(double now) {
        host_.Receive(now, *this);
        host_.Flush();
    }
    int Descriptor() const { return host_.Descriptor(); }
    void Flush() { host_.Flush(); }
    void Close() { host_.Close(wire::UdpHost::kServer); }

    void SendBytes(const wire::Bytes& bytes, wire::Delivery delivery = wire::Delivery::Reliable) {
        host_.Send(wire::UdpHost::kServer, bytes, delivery);
    }
    void Send(wire::Request request, wire::Delivery delivery = wire::Delivery::Reliable) {
        SendBytes(wire::EncodeRequest(std::move(request)), delivery);
    }

    /// Removes the replies of one kind and returns them in order.
    template <class Message>
    std::vector<Message> Take() {
        std::vector<Message> taken;
        std::erase_if(replies, [&](wire::Reply& reply) {
            auto* message = std::get_if<Message>(&reply);
            if (message) taken.push_back(std::move(*message));
            return message != nullptr;
        });
        return taken;
    }

    bool connected = false;
    std::optional<wire::DisconnectCause> lost;
    std::vector<wire::Reply> replies;

private:
    void OnPeerConnected(wire::PeerId, const wire::Address&) override { connected = true; }
    void OnPeerLost(wire::PeerId, wire::DisconnectCause cause) override { lost = cause; }
    void OnPeerMessage(wire::PeerId, std::span<const std::uint8_t> message) override {
        std::optional<wire::Reply> reply = wire::DecodeReply(message);
        if (!reply) throw std::runtime_error("the server sent a reply that cannot be read");
        replies.push_back(std::move(*reply));
    }

    wire::UdpHost host_;
};

}  // namespace support
