/*
 * Simulates a damped spring on three axes and writes the result to an object's local position or
 * angles. Forces change velocity_, FixedUpdate pulls position_ back towards restPosition_, and
 * Update shows it, smoothed if LerpSpeed is above 0. Stiffness and damping start at zero, so there
 * is no pull until Adjust sets them.
 */
#include "game/player/weapons/motion/spring.h"

namespace Ashgrove {
namespace {

bool IsZero(const Vector3& force) {
    // Compares squares, so a force shorter than 0.00001 counts as zero.
    return engine::SquaredLength(force) < 1e-10f;
}

}  // namespace

Vector3 MATH_UTILS::GetNaNSafeVector3(const Vector3& vector) {
    // A NaN would otherwise stay in the spring for good, since sums and products with NaN are NaN.
    // Infinity passes through.
    const auto safe = [](float value) { return std::isnan(value) ? 0.0f : value; };
    return {safe(vector.x), safe(vector.y), safe(vector.z)};
}

void SpringForce::Describe(engine::Type<SpringForce>& type) {
    type.Field("Force", &SpringForce::Force).Field("Distribution", &SpringForce::Distribution);
}

void Spring::Data::Describe(engine::Type<Data>& type) {
    type.Field("Stiffness", &Data::Stiffness).Field("Damping", &Data::Damping);
}

Spring::Spring(Type type, Ref<Object> transform, const Vector3& rest)
    : type_(type), transform_(transform), position_(rest), lerpedPosition_(rest), restPosition_(rest) {}

void Spring::Adjust(const Vector3& stiffness, const Vector3& damping) {
    stiffness_ = stiffness;
    damping_ = damping;
}

void Spring::AddForce(const Vector3& force) {
    velocity_ += MATH_UTILS::GetNaNSafeVector3(force);
    Integrate();
}

void Spring::AddDistributedForce(const Vector3& force, int distribution) {
    const int steps = engine::ClampInt(distribution, 1, MaxDistribution);
    const Vector3 share = force / static_cast<float>(steps);
    // The first share lands now and the rest wait: a force of 6 over 3 steps adds 2 here and 2 in
    // each of slots 0 and 1. Overlapping forces add up in the slots.
    AddForce(share);
    for (int step = 0; step < steps - 1; ++step) distributedForce_[step] += share;
}

void Spring::FixedUpdate() {
    if (!IsZero(distributedForce_.front())) {
        AddForce(distributedForce_.front());
        std::shift_left(distributedForce_.begin(), distributedForce_.end(), 1);
        distributedForce_.back() = Vector3(0.0f);
    }
    // The pull comes before the damping and is damped too: at 1 from rest, with stiffness 0.1 and
    // damping 0.25, velocity goes from 0 to -0.1 and then to -0.075.
    velocity_ += (restPosition_ - position_) * stiffness_;
    velocity_ *= Vector3(1.0f) - damping_;
    Integrate();
}

void Spring::Integrate() {
    position_ = MATH_UTILS::GetNaNSafeVector3((position_ + velocity_) * Scale);
}

void Spring::Update() {
    lerpedPosition_ =
        LerpSpeed > 0.0f ? engine::Lerp(lerpedPosition_, position_, Time::Delta() * LerpSpeed) : position_;
    switch (type_) {
        case Type::OverrideLocalPosition:
            return transform_->SetLocalPosition(lerpedPosition_);
        case Type::AddToLocalPosition:
            // Adds the whole offset on each call, so the base position must be written anew before
            // it, or the offsets pile up.
            return transform_->SetLocalPosition(transform_->LocalPosition() + lerpedPosition_);
        case Type::OverrideLocalRotation:
            return transform_->SetLocalEulerAngles(lerpedPosition_);
        case Type::AddToLocalRotation:
            return transform_->SetLocalEulerAngles(transform_->LocalEulerAngles() + lerpedPosition_);
        case Type::DontUpdate:
            return;
    }
}

}  // namespace Ashgrove
