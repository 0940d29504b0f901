/*
 * Relays UDP datagrams between clients and one server, losing and delaying them on the way. Each
 * Poll reads the front socket and every client's own socket into one queue ordered by due time,
 * then sends what is due. Nothing moves between calls, so delays are only as fine as the calls are
 * frequent.
 */
#include "wire/transport/lossy_link.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace wire {
namespace {

constexpr std::size_t kMaxDatagramBytes = 4096;
constexpr std::size_t kMaxUnderway = 20'000;
constexpr std::size_t kMaxRoutes = 256;
constexpr double kRouteIdleSeconds = 60;

// The host is already in network byte order and goes in as it is; the port is not, and needs
// htons.
sockaddr_in ToNative(const Address& address) {
    return {
        .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(address.port)), .sin_addr = {address.host}};
}

}  // namespace

LossyLink::Socket::Socket(const Address& address)
    : descriptor_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    const sockaddr_in native = ToNative(address);
    if (bind(descriptor_, reinterpret_cast<const sockaddr*>(&native), sizeof native) == 0) return;
    // Read before close, which may overwrite errno. The destructor does not run when the
    // constructor throws, so the descriptor is closed here.
    const std::string reason = std::strerror(errno);
    close(descriptor_);
    throw std::runtime_error(reason);
}

LossyLink::Socket::~Socket() {
    close(descriptor_);
}

int LossyLink::Socket::Port() const {
    sockaddr_in native{};
    socklen_t size = sizeof native;
    getsockname(descriptor_, reinterpret_cast<sockaddr*>(&native), &size);
    return ntohs(native.sin_port);
}

bool LossyLink::Socket::Receive(Bytes& datagram, Address& from) const {
    std::uint8_t buffer[kMaxDatagramBytes];
    sockaddr_in native{};
    socklen_t size = sizeof native;
    const ssize_t length = recvfrom(descriptor_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&native), &size);
    if (length < 0) return false;
    datagram.assign(buffer, buffer + length);
    from = {native.sin_addr.s_addr, ntohs(native.sin_port)};
    return true;
}

void LossyLink::Socket::Send(const Bytes& datagram, const Address& to) const {
    const sockaddr_in native = ToNative(to);
    sendto(descriptor_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&native), sizeof native);
}

LossyLink::LossyLink(const Address& listen, const Address& server, const LinkConditions& conditions)
    : front_(listen), server_(server), conditions_(conditions), random_(conditions.seed) {}

int LossyLink::Port() const {
    return front_.Port();
}

void LossyLink::Poll(double now) {
    std::erase_if(routes_, [now](const auto& entry) { return now - entry.second.lastUsed > kRouteIdleSeconds; });

    Bytes bytes;
    Address from;
    while (front_.Receive(bytes, from)) {
        // At the bound, newcomers are ignored while known clients carry on.
        if (routes_.size() >= kMaxRoutes && !routes_.contains(from)) continue;
        routes_[from].lastUsed = now;
        Hold({from, true, bytes}, now);
    }
    for (const auto& [client, route] : routes_) {
        while (route.socket.Receive(bytes, from)) Hold({client, false, bytes}, now);
    }

    while (!underway_.empty() && underway_.begin()->first <= now) {
        const Datagram due = std::move(underway_.extract(underway_.begin()).mapped());
        // A route may expire while its datagram is underway, and the datagram is then dropped; one
        // to the client needs no route.
        if (!due.toServer) {
            front_.Send(due.bytes, due.client);
        } else if (const auto route = routes_.find(due.client); route != routes_.end()) {
            route->second.socket.Send(due.bytes, server_);
        }
    }
}

void LossyLink::Hold(Datagram datagram, double now) {
    std::uniform_real_distribution<double> share;
    // The draw is at least 0 and below 1, so a loss of 0 drops nothing by chance and 1 drops
    // everything.
    if (share(random_) < conditions_.loss || underway_.size() >= kMaxUnderway) return;
    // With a delay of 0.05, a jitter of 0.02 and a draw of 0.5, it is due 0.06 seconds from now.
    underway_.emplace(now + conditions_.delaySeconds + share(random_) * conditions_.jitterSeconds, std::move(datagram));
}

}  // namespace wire
