/*
 * Makes IPv4 addresses from names and turns them into text; the host stays in network byte order,
 * the port is a plain number.
 */
#include "wire/transport/address.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>

#include <utility>

namespace wire {

Address Address::Loopback(int port) {
    return {htonl(INADDR_LOOPBACK), port};
}

std::optional<Address> Address::Resolve(const std::string& host, int port) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    // The port is tested first, so 65536 fails without a lookup.
    if (!std::in_range<std::uint16_t>(port) || getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) {
        return std::nullopt;
    }
    // The hints allow only IPv4 results, which makes this cast valid. The first result is used.
    const Address address{reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr, port};
    freeaddrinfo(found);
    return address;
}

bool Address::IsLoopback() const {
    return ntohl(host) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

std::string Address::ToString() const {
    return fmt::format("{}:{}", Host(), port);
}

std::string Address::Host() const {
    char text[INET_ADDRSTRLEN];
    return inet_ntop(AF_INET, &host, text, sizeof text);
}

}  // namespace wire
