#pragma once

#include <map>
#include <random>

#include "wire/transport/address.h"
#include "wire/value.h"

namespace wire {

/// What a link does to each datagram, in either direction.
struct LinkConditions {
    double delaySeconds = 0;
    /// Up to this much more delay, which also reorders datagrams.
    double jitterSeconds = 0;
    /// The share that is dropped, 0 to 1.
    double loss = 0;
    unsigned seed = 1;
};

/// A bad network for trying things out: a UDP relay in front of a server that delays and drops datagrams.
class LossyLink {
public:
    /// Port 0 takes a free one. Throws std::runtime_error when the address cannot be bound.
    LossyLink(const Address& listen, const Address& server, const LinkConditions& conditions);

    int Port() const;
    /// Takes in what has arrived and sends on what is due. Never blocks.
    void Poll(double now);

private:
    class Socket {
    public:
        explicit Socket(const Address& address);
        ~Socket();
        Socket(const Socket&) = delete;

        int Port() const;
        bool Receive(Bytes& datagram, Address& from) const;
        void Send(const Bytes& datagram, const Address& to) const;

    private:
        int descriptor_;
    };

    /// The server tells clients apart by address, so each gets a socket of its own.
    struct Route {
        Socket socket{Address::Loopback(0)};
        double lastUsed = 0;
    };

    struct Datagram {
        Address client;
        bool toServer = false;
        Bytes bytes;
    };

    void Hold(Datagram datagram, double now);

    Socket front_;
    Address server_;
    LinkConditions conditions_;
    std::mt19937 random_;
    std::map<Address, Route> routes_;
    std::multimap<double, Datagram> underway_;
};

}  // namespace wire
