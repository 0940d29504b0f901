#include "online/realtime/room_clock.h"

#include <algorithm>
#include <cmath>

namespace online {
namespace {

constexpr double kPingInterval = 1.0;
constexpr std::size_t kKeptSamples = 7;
/// A correction up to this size makes the clock stand still rather than run backwards.
constexpr double kMaxStandstill = 0.5;
/// An estimate that is off by more than this means that the room's clock has started over.
constexpr double kRestartJump = 1000;

}  // namespace

std::optional<wire::Ping> RoomClock::NextPing(double now) {
    if (now < nextPingAt_) return std::nullopt;
    nextPingAt_ = now + kPingInterval;
    unanswered_.emplace_back(nextSerial_, now);
    if (unanswered_.size() > kKeptSamples) unanswered_.pop_front();
    return wire::Ping{nextSerial_++};
}

void RoomClock::OnPong(const wire::Pong& pong, double now) {
    const auto ping = std::ranges::find(unanswered_, pong.serial, &std::pair<int, double>::first);
    if (ping == unanswered_.end()) return;
    Sample sample{now - ping->second};
    unanswered_.erase(ping);
    if (pong.time >= 0 && pong.serial >= firstSerialInRoom_) {
        if (std::abs(pong.time / 1000.0 - now - offset_) > kRestartJump) OnEntered(pong.time, now);
        sample.offset = pong.time / 1000.0 + sample.roundTrip / 2 - now;
    }
    samples_.push_back(sample);
    if (samples_.size() > kKeptSamples) samples_.pop_front();

    // The quickest exchange leaves the least doubt about when the server read its clock.
    const Sample* best = nullptr;
    for (const Sample& candidate : samples_) {
        if (candidate.offset && (!best || candidate.roundTrip < best->roundTrip)) best = &candidate;
    }
    if (best) offset_ = *best->offset;
}

void RoomClock::OnEntered(int roomTimeMs, double now) {
    for (Sample& sample : samples_) sample.offset.reset();
    offset_ = roomTimeMs / 1000.0 + RoundTrip() / 2 - now;
    latest_ = 0;
    firstSerialInRoom_ = nextSerial_;
    nextPingAt_ = 0;
}

void RoomClock::OnDisconnected() {
    unanswered_.clear();
    samples_.clear();
    nextPingAt_ = 0;
}

double RoomClock::RoomTime(double now) const {
    const double estimate = now + offset_;
    if (estimate > latest_ || latest_ - estimate > kMaxStandstill) latest_ = estimate;
    return latest_;
}

double RoomClock::RoundTrip() const {
    std::vector<double> roundTrips;
    for (const Sample& sample : samples_) roundTrips.push_back(sample.roundTrip);
    std::ranges::sort(roundTrips);
    return roundTrips.empty() ? 0 : roundTrips[(roundTrips.size() - 1) / 2];
}

}  // namespace online
