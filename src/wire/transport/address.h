#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wire {

/// An IPv4 address and a port.
struct Address {
    /// In network byte order.
    std::uint32_t host = 0;
    int port = 0;

    static Address Loopback(int port);
    /// May block on a name lookup. Empty for an unknown host or an impossible port.
    static std::optional<Address> Resolve(const std::string& host, int port);

    bool IsLoopback() const;
    std::string ToString() const;
    /// The host alone, as a dotted quad.
    std::string Host() const;
    auto operator<=>(const Address&) const = default;
};

}  // namespace wire
