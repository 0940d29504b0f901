/*
 * Sends one peer its replies until the session is expelled, after which they are dropped, and
 * charges its requests against two refilling allowances, one for weight and one for bytes.
 */
#include "server/session.h"

#include <algorithm>

namespace server {

Session::Session(wire::UdpHost& host, wire::PeerId peer, const wire::Address& from, double now)
    : address(from), connectedAt(now), host_(host), peer_(peer), lastChargedAt_(now) {}

void Session::Send(wire::Reply reply) {
    Deliver(wire::EncodeReply(std::move(reply)), wire::Delivery::Reliable);
}

void Session::Deliver(std::span<const std::uint8_t> reply, wire::Delivery delivery) {
    if (!expelledFor_) host_.Send(peer_, reply, delivery);
}

void Session::Expel(wire::DisconnectCause cause) {
    if (!expelledFor_) expelledFor_ = cause;
}

bool Session::Charge(std::size_t bytes, int weight, double now) {
    const double elapsed = now - std::exchange(lastChargedAt_, now);
    return requests_.Take(weight, elapsed) && bytes_.Take(static_cast<double>(bytes), elapsed);
}

bool Session::Allowance::Take(double amount, double elapsed) {
    // A refused amount is subtracted too: with 5 left, a weight of 10 leaves -5, which takes 5 ms
    // to refill at 1000 per second.
    left = std::min(brim, left + perSecond * elapsed) - amount;
    return left >= 0;
}

}  // namespace server
