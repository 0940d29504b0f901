/*
 * Asks the game's server over HTTP for a UDP endpoint, then exchanges encoded requests and replies
 * with it. The constructor starts the lookup in the background, and Receive opens the socket once
 * that is done, so it must be called regularly. The host reports back through the OnPeer
 * functions: replies gather in arrived_ until Receive hands them out, and requests made before the
 * connection stands wait in early_. A failure is recorded in endCause_ for the owner to check.
 */
#include "online/realtime/connection.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "online/http/backend.h"
#include "online/http/transfer.h"
#include "wire/server_info.h"

namespace online {

using wire::DisconnectCause;

/// Finding the UDP address, on a background thread.
struct Connection::Lookup {
    // Until this is set, the other fields belong to the background work and must not be read.
    bool done = false;
    std::string region;
    std::optional<wire::Address> address;
    DisconnectCause failure = DisconnectCause::ServerUnreachable;

    void Run(wire::Service service) {
        constexpr std::size_t kMaxInfoBytes = 64 * 1024;
        const HttpResponse response =
            Transfer{.url = std::string(wire::kServerInfoPath), .options = {.maxBytes = kMaxInfoBytes}}.Perform();
        const auto info = wire::ServerInfo::FromJson(response.body);
        // Returning without an address means failure, reported as ServerUnreachable unless another
        // cause was set.
        if (!response.Ok() || !info) return;

        wire::ServerInfo::Endpoint endpoint = info->chat;
        // Only the Rooms service has regions: an empty one becomes the default, an unknown one
        // fails. Other services use the chat endpoint.
        if (service == wire::Service::Rooms) {
            if (region.empty()) region = info->defaultRegion;
            if (!info->regions.contains(region)) {
                failure = DisconnectCause::InvalidRegion;
                return;
            }
            endpoint = info->regions.at(region);
        }
        // An endpoint without a host is on the same machine name as the backend.
        address = wire::Address::Resolve(endpoint.host.empty() ? HostOf(Backend::Url()) : endpoint.host, endpoint.port);
    }
};

Connection::Connection(wire::Hello hello) : hello_(std::move(hello)), lookup_(std::make_shared<Lookup>()) {
    lookup_->region = hello_.region;
    // Both functions share ownership of the lookup and do not touch the Connection, which may be
    // destroyed while they are pending.
    engine::RunInBackground([lookup = lookup_, service = hello_.service] { lookup->Run(service); },
                            [lookup = lookup_] { lookup->done = true; });
}

Connection::~Connection() {
    if (host_) host_->Close(wire::UdpHost::kServer);
}

void Connection::Open() {
    // Moving it out leaves lookup_ null, so Receive opens the connection only once.
    const std::shared_ptr<Lookup> lookup = std::move(lookup_);
    hello_.region = lookup->region;
    address_ = lookup->address;
    if (!address_) {
        endCause_ = lookup->failure;
        return;
    }
    try {
        host_.emplace(wire::UdpHost::Connect(*address_));
        host_->KeepAliveInBackground();
    } catch (const std::runtime_error& error) {
        engine::Log::Warning("No network socket could be opened: {}", error.what());
        endCause_ = DisconnectCause::ServerUnreachable;
    }
}

std::vector<wire::Reply> Connection::Receive() {
    if (lookup_ && lookup_->done) Open();
    if (host_) host_->Receive(engine::Time::Real(), *this);
    return std::exchange(arrived_, {});
}

bool Connection::Send(wire::Request request, wire::Delivery delivery) {
    wire::Bytes bytes = wire::EncodeRequest(std::move(request));
    // Checked before queueing too, so an oversized request is refused at once even while
    // connecting.
    if (bytes.size() > wire::kMaxRequestBytes) {
        engine::Log::Error("A network message of {} bytes is too large to send.", bytes.size());
        return false;
    }
    if (connected_) {
        host_->Send(wire::UdpHost::kServer, bytes, delivery);
    } else {
        // The delivery mode is not kept: early requests all go out as reliable, in the order they
        // were made.
        early_.push_back(std::move(bytes));
    }
    return true;
}

void Connection::Flush() {
    if (host_) host_->Flush();
}

std::string Connection::ServerAddress() const {
    return address_ ? address_->ToString() : "";
}

wire::UdpHost::Totals Connection::Traffic() const {
    return host_ ? host_->Traffic() : wire::UdpHost::Totals();
}

void Connection::OnPeerConnected(wire::PeerId peer, const wire::Address&) {
    // Must precede the hello, which Send would otherwise append to early_ behind the waiting
    // requests instead of sending it first.
    connected_ = true;
    Send(hello_);
    for (const wire::Bytes& bytes : std::exchange(early_, {})) host_->Send(peer, bytes, wire::Delivery::Reliable);
}

void Connection::OnPeerMessage(wire::PeerId peer, std::span<const std::uint8_t> message) {
    if (std::optional<wire::Reply> reply = wire::DecodeReply(message)) {
        arrived_.push_back(std::move(*reply));
    } else {
        // One message that cannot be decoded ends the connection, as later replies build on
        // earlier ones.
        host_->Drop(peer, DisconnectCause::ProtocolViolation);
        endCause_ = DisconnectCause::ProtocolViolation;
    }
}

void Connection::OnPeerLost(wire::PeerId, DisconnectCause cause) {
    // Only this side may claim that it left by its own choice.
    endCause_ = cause == DisconnectCause::DisconnectByClientLogic ? DisconnectCause::ServerShutdown : cause;
}

}  // namespace online
