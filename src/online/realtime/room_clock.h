#pragma once

#include <deque>
#include <optional>

#include "wire/messages.h"

namespace online {

/// Measures the round trip with pings and keeps an estimate of the room's clock. Times are in seconds.
class RoomClock {
public:
    /// A ping to send, if one is due.
    std::optional<wire::Ping> NextPing(double now);
    void OnPong(const wire::Pong& pong, double now);
    void OnEntered(int roomTimeMs, double now);
    /// Forgets the round trips; the clock runs on.
    void OnDisconnected();

    double RoomTime(double now) const;
    /// The median of the last few, so that one long frame does not count.
    double RoundTrip() const;

private:
    struct Sample {
        double roundTrip = 0;
        /// Room time less local time; empty for a ping answered outside this room.
        std::optional<double> offset;
    };

    static constexpr double kTimeOutsideRooms = 10'000;

    std::deque<std::pair<int, double>> unanswered_;
    std::deque<Sample> samples_;
    int nextSerial_ = 0;
    /// The answer to an earlier ping may tell another room's time.
    int firstSerialInRoom_ = 0;
    double nextPingAt_ = 0;
    double offset_ = kTimeOutsideRooms;
    mutable double latest_ = 0;
};

}  // namespace online
