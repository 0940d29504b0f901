#pragma once

#include <deque>

#include "engine/assets/type.h"
#include "online/realtime/state_stream.h"

namespace online {

/// How a copy follows its owner's position. A described field, so that templates can tune it.
struct PositionModel {
    static void Describe(engine::Type<PositionModel>& type);

    NAMED_MEMBER_ENUM(Interpolation, Disabled, FixedSpeed, EstimatedSpeed, SynchronizeValues, Lerp);
    NAMED_MEMBER_ENUM(Extrapolation, Disabled, SynchronizeValues, EstimateSpeedAndTurn, FixedSpeed);

    bool synchronize = false;
    bool teleport = true;
    float teleportDistance = 3.0f;
    Interpolation interpolation = Interpolation::EstimatedSpeed;
    float moveTowardsSpeed = 1.0f;
    float lerpSpeed = 1.0f;
    Extrapolation extrapolation = Extrapolation::Disabled;
    float extrapolationSpeed = 1.0f;
    bool extrapolateTransferDelay = true;
    int storedPositions = 1;
};

/// Streams a position and moves a copy smoothly after it.
class PositionControl {
public:
    explicit PositionControl(const PositionModel& model = {}) : model_(model) {}

    /// The owner's velocity and turn rate in degrees a second, for the SynchronizeValues options.
    void SetSynchronizedValues(const engine::Vector3& velocity, float turnSpeed);
    /// Writes or reads the position block, which is empty while the model does not synchronize.
    void Serialize(const engine::Vector3& current, StateStream& stream, const MessageInfo& info);
    /// Where the copy should be in this frame; `current` until a state has arrived.
    engine::Vector3 Update(const engine::Vector3& current);
    const engine::Vector3& NetworkPosition() const { return received_.position; }

private:
    struct Sample {
        engine::Vector3 position;
        double sentTime = 0;
    };

    void Receive(const Sample& sample, const engine::Vector3& current);
    engine::Vector3 EstimatedVelocity() const;
    engine::Vector3 ExtrapolatedOffset() const;

    PositionModel model_;
    Sample received_;
    std::deque<Sample> earlier_;
    double arrivalTime_ = 0;
    float estimatedSpeed_ = 0.0f;
    engine::Vector3 velocity_;
    float turnSpeed_ = 0.0f;
};

/// How a copy follows its owner's rotation.
struct RotationModel {
    static void Describe(engine::Type<RotationModel>& type);

    NAMED_MEMBER_ENUM(Interpolation, Disabled, RotateTowards, Lerp);

    bool synchronize = false;
    Interpolation interpolation = Interpolation::RotateTowards;
    /// Degrees a second.
    float rotateTowardsSpeed = 180.0f;
    float lerpSpeed = 5.0f;
};

/// Streams a rotation and turns a copy smoothly after it.
class RotationControl {
public:
    explicit RotationControl(const RotationModel& model = {}) : model_(model) {}

    /// Writes or reads the rotation block, which is empty while the model does not synchronize.
    void Serialize(const engine::Quaternion& current, StateStream& stream, const MessageInfo& info);
    /// How the copy should be turned in this frame; `current` until a state has arrived.
    engine::Quaternion Update(const engine::Quaternion& current) const;

private:
    RotationModel model_;
    std::optional<engine::Quaternion> received_;
};

}  // namespace online
