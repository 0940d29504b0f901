/*
 * Turns states that arrive once a tick into a pose for every frame. On the owner, Serialize writes
 * the current value into the stream; on a copy it reads the next one, which a position passes on
 * to Receive to be stored and turned into a catch-up speed. Update then steps the copy towards the
 * last received position plus an extrapolated offset, by the rule the model selects. Rotations
 * keep just their last state and are not extrapolated. Both ends need models that ask for the same
 * values, because the stream is read purely by order.
 */
#include "online/realtime/transform_sync.h"

#include "engine/scene/time.h"
#include "online/realtime/network.h"

namespace online {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Interpolation = PositionModel::Interpolation;
using Extrapolation = PositionModel::Extrapolation;

/// A copy whose states have stopped is not carried further than this.
constexpr double kMaxExtrapolationSeconds = 0.5;
/// Unchanged states are left out, so a longer gap between two says nothing about speed.
constexpr double kMaxTicksPerGap = 3;

// A rate below 1 counts as 1, which keeps the division valid. A rate of 10 gives 0.1 s.
double TickSeconds() {
    return 1.0 / std::max(Network::SerializationRate(), 1);
}

}  // namespace

void PositionModel::Describe(engine::Type<PositionModel>& type) {
    type.Field("synchronize", &PositionModel::synchronize)
        .Field("teleport", &PositionModel::teleport)
        .Field("teleportDistance", &PositionModel::teleportDistance)
        .Field("interpolation", &PositionModel::interpolation)
        .Field("moveTowardsSpeed", &PositionModel::moveTowardsSpeed)
        .Field("lerpSpeed", &PositionModel::lerpSpeed)
        .Field("extrapolation", &PositionModel::extrapolation)
        .Field("extrapolationSpeed", &PositionModel::extrapolationSpeed)
        .Field("extrapolateTransferDelay", &PositionModel::extrapolateTransferDelay)
        .Field("storedPositions", &PositionModel::storedPositions);
}

void PositionControl::SetSynchronizedValues(const Vector3& velocity, float turnSpeed) {
    velocity_ = velocity;
    turnSpeed_ = turnSpeed;
}

// The owner never gets to Receive, so its stored samples are untouched by writing.
void PositionControl::Serialize(const Vector3& current, StateStream& stream, const MessageInfo& info) {
    if (!model_.synchronize) return;
    Vector3 position = current;
    stream.Sync(position);
    // Either option needs the same two values, so they travel once even when both are chosen.
    if (model_.interpolation == Interpolation::SynchronizeValues ||
        model_.extrapolation == Extrapolation::SynchronizeValues) {
        stream.Sync(velocity_, turnSpeed_);
    }
    // Comes after the velocity has been read, because Receive extrapolates with it.
    if (stream.IsReading()) Receive({position, info.sentTime}, current);
}

void PositionControl::Receive(const Sample& sample, const Vector3& current) {
    // The first state is stored as its own predecessor. That makes the first estimated velocity
    // zero, and a non-empty queue is what tells Update that a state has arrived.
    earlier_.push_back(earlier_.empty() ? sample : received_);
    while (std::ssize(earlier_) > std::max(model_.storedPositions, 1)) earlier_.pop_front();
    // The new sample and its arrival time must be in place before the speed is worked out, as
    // ExtrapolatedOffset reads both.
    received_ = sample;
    arrivalTime_ = Network::Time();
    // Covering the gap in a tick and a half leaves half a tick in hand for a late state, settles at the owner's own
    // speed, and still brings the copy home when the owner has stopped.
    constexpr double kCatchUpTicks = 1.5;
    // At 10 ticks a second the divisor is 0.15 s. Without extrapolation, an owner moving at 2
    // units a second gains 0.2 a tick; the gap on arrival settles at 0.3, and 0.3 / 0.15 is again
    // 2.
    estimatedSpeed_ = engine::Distance(current, sample.position + ExtrapolatedOffset()) /
                      static_cast<float>(kCatchUpTicks * TickSeconds());
}

// Averages over all the stored states. Needs at least one, which Receive and Update ensure before
// they get here.
Vector3 PositionControl::EstimatedVelocity() const {
    const double ticks = static_cast<double>(earlier_.size());
    // With one stored state at 10 ticks a second, the span is held between 0.1 and 0.3 s. The
    // lower bound avoids dividing by zero when both samples are the same; the upper one makes a
    // move of 0.3 after a five-second rest count as 1 unit a second, not 0.06.
    const double seconds = std::clamp(received_.sentTime - earlier_.front().sentTime, ticks * TickSeconds(),
                                      ticks * kMaxTicksPerGap * TickSeconds());
    return (received_.position - earlier_.front().position) / static_cast<float>(seconds);
}

Vector3 PositionControl::ExtrapolatedOffset() const {
    // Counting from the sending time also makes up for the journey; counting from the arrival
    // leaves the copy behind by that much.
    const double since = model_.extrapolateTransferDelay ? received_.sentTime : arrivalTime_;
    // A sending time ahead of the local estimate of network time gives 0, not a step backwards.
    const auto seconds = static_cast<float>(std::clamp(Network::Time() - since, 0.0, kMaxExtrapolationSeconds));
    switch (model_.extrapolation) {
        case Extrapolation::SynchronizeValues:
            // The whole straight step is turned by the full angle. At 90 degrees a second, half a
            // second swings it by 45 degrees.
            return engine::Euler(0, turnSpeed_ * seconds, 0) * (velocity_ * seconds);
        case Extrapolation::EstimateSpeedAndTurn:
            return EstimatedVelocity() * seconds;
        case Extrapolation::FixedSpeed:
            // The states give the direction only; the model gives the speed.
            return engine::Normalized(EstimatedVelocity()) * (model_.extrapolationSpeed * seconds);
        case Extrapolation::Disabled:
            break;
    }
    return {};
}

Vector3 PositionControl::Update(const Vector3& current) {
    if (earlier_.empty()) return current;
    // Measured to the received position, without the offset, so extrapolation alone cannot set off
    // a teleport.
    if (model_.teleport && engine::Distance(current, received_.position) > model_.teleportDistance) {
        return received_.position;
    }
    const Vector3 target = received_.position + ExtrapolatedOffset();
    const float seconds = engine::Time::Delta();
    switch (model_.interpolation) {
        case Interpolation::FixedSpeed:
            return engine::MoveTowards(current, target, model_.moveTowardsSpeed * seconds);
        case Interpolation::EstimatedSpeed: {
            const bool extrapolates = model_.extrapolation != Extrapolation::Disabled;
            // An extrapolated target moves on between states, so its speed is added to the
            // catch-up speed; otherwise the copy would trail it.
            const float targetSpeed = extrapolates ? engine::Length(EstimatedVelocity()) : 0.0f;
            return engine::MoveTowards(current, target, (estimatedSpeed_ + targetSpeed) * seconds);
        }
        case Interpolation::SynchronizeValues:
            // A zero velocity would give a step of zero and strand the copy short of its target,
            // so it is put there directly.
            if (velocity_ == Vector3()) break;
            return engine::MoveTowards(current, target, engine::Length(velocity_) * seconds);
        case Interpolation::Lerp:
            // A share of the remaining gap, not a fixed distance: a lerpSpeed of 5 covers a tenth
            // of it in a frame of 0.02 s.
            return engine::Lerp(current, target, model_.lerpSpeed * seconds);
        case Interpolation::Disabled:
            break;
    }
    return target;
}

void RotationModel::Describe(engine::Type<RotationModel>& type) {
    type.Field("synchronize", &RotationModel::synchronize)
        .Field("interpolation", &RotationModel::interpolation)
        .Field("rotateTowardsSpeed", &RotationModel::rotateTowardsSpeed)
        .Field("lerpSpeed", &RotationModel::lerpSpeed);
}

void RotationControl::Serialize(const Quaternion& current, StateStream& stream, const MessageInfo&) {
    if (!model_.synchronize) return;
    Quaternion rotation = current;
    stream.Sync(rotation);
    // Values rounded for the stream need not form an exact unit quaternion.
    if (stream.IsReading()) received_ = glm::normalize(rotation);
}

Quaternion RotationControl::Update(const Quaternion& current) const {
    if (!received_) return current;
    const float seconds = engine::Time::Delta();
    switch (model_.interpolation) {
        case RotationModel::Interpolation::RotateTowards:
            // At the default 180 degrees a second, a frame of 0.02 s turns the copy by at most 3.6
            // degrees.
            return engine::RotateTowards(current, *received_, model_.rotateTowardsSpeed * seconds);
        case RotationModel::Interpolation::Lerp:
            return engine::Lerp(current, *received_, model_.lerpSpeed * seconds);
        case RotationModel::Interpolation::Disabled:
            break;
    }
    return *received_;
}

}  // namespace online
