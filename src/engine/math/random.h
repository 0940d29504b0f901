#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

/// A small seedable generator. Not for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : state_(seed) {}

    void Seed(std::uint64_t seed) { state_ = seed; }
    std::uint32_t Next();
    /// 0..1.
    float Value();
    /// Excludes `high`; gives `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high);
    Vector2 InsideCircle();
    Vector3 InsideSphere();
    Vector3 OnSphere();
    Quaternion Rotation();

private:
    std::uint64_t state_;
};

/// The run's shared generator.
RandomGenerator& Random();

}  // namespace engine
