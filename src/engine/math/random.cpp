/*
 * Turns one 64-bit counter into random integers, and those into floats, points and rotations.
 * Every draw goes through Next, so the same seed and the same order of calls repeat the same
 * results.
 */
#include "engine/math/random.h"

namespace engine {

std::uint32_t RandomGenerator::Next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15ull;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float RandomGenerator::Value() {
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    // Widened to 64 bits, as high - low can overflow an int. The product then keeps its top half:
    // for Range(0, 6), a draw of 2^31 gives 3.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomGenerator::Range(float low, float high) {
    return Lerp(low, high, Value());
}

Vector2 RandomGenerator::InsideCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // The square root spreads points evenly over the area; a plain Value would crowd them at the
    // centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomGenerator::InsideSphere() {
    const Vector3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomGenerator::OnSphere() {
    const float angle = Range(0.0f, 2 * Pi), height = Range(-1.0f, 1.0f), radius = std::sqrt(1 - height * height);
    return {std::cos(angle) * radius, height, std::sin(angle) * radius};
}

Quaternion RandomGenerator::Rotation() {
    const Quaternion facing = LookRotation(OnSphere());
    return facing * Euler(0, 0, Range(0.0f, 360.0f));
}

RandomGenerator& Random() {
    // Starts from the default seed, so each run repeats one sequence until Seed is called.
    static RandomGenerator generator;
    return generator;
}

}  // namespace engine
