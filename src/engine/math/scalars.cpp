/*
 * Holds the scalar functions: rounding to int, wrapping, blending and damping. The angle functions
 * take the shortest turn from DeltaAngle and add it to `from` without wrapping, so their results
 * can leave 0..360: LerpAngle(350, 10, 0.75) is 365.
 */
#include <glm/gtc/noise.hpp>

#include "engine/math/math.h"

namespace engine {
namespace {

int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    // Casting an out-of-range double to int is undefined, so it is clamped first; a double holds
    // both int limits exactly, which a float cannot. NaN becomes 0.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1.0f});
}

float Repeat(float value, float length) {
    // Floor also brings negative values up: Repeat(-30, 360) is 330. The clamp catches rounding
    // that would slip past an end.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length) {
    // Folds a double-length cycle at its middle: with length 3, a value of 4 gives 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}
float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vector2(x, y)));
}
float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t) {
    return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

// The exact step of a critically damped spring, stopped at the goal.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    // Limiting the distance limits the speed: the spring then pulls towards a nearer goal at from
    // - offset.
    const float offset = Clamp(from - to, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    // From 0 to 10 at rest, with smoothTime 1 and a step of 0.5, decay is 0.368, drift is -10 and
    // next is 2.64.
    const float decay = std::exp(-stiffness * deltaTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    const float next = from - offset + (offset + drift) * decay;
    // Passing the goal snaps to it and drops the velocity, so the value cannot swing back. A step
    // of zero time returns here with velocity unchanged.
    if ((to > from) != (next > to) || deltaTime <= 0) return next;
    velocity = 0;
    return to;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it stays 340 and becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return Lerp(from, from + DeltaAngle(from, to), t);
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float turn = DeltaAngle(from, to);
    return std::abs(turn) <= maxStep ? to : from + Sign(turn) * maxStep;
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, deltaTime);
}

}  // namespace engine
