#pragma once

#include <cstdint>

namespace engine::synth {

/// A fast, repeatable source of values in [-1, 1].
class Noise {
public:
    explicit Noise(unsigned seed) : state_((seed + 1u) * 2654435761u | 1u) {}

    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<std::int32_t>(state_)) / static_cast<float>(INT32_MAX);
    }

private:
    std::uint32_t state_;
};

}  // namespace engine::synth
