/*
 * Builds, reads and blends rotations held as unit quaternions. Directions are normalized on the
 * way in, and a zero forward or axis gives the identity. The blends normalize their results, which
 * Inverse and PoseMatrix depend on, since neither corrects a length other than 1.
 */
#include "engine/math/math.h"

namespace engine {
namespace {

Vector3 AnyPerpendicular(const Vector3& unit) {
    return Normalized(Cross(unit, std::abs(unit.z) < 0.9f ? Axis::Forward : Axis::Up));
}

float FullTurnDegrees(double radians) {
    // Rounding noise just below zero would otherwise read as a whole turn.
    constexpr float Noise = 1e-4f;
    const auto degrees = static_cast<float>(radians * RadiansToDegrees);
    return degrees < -Noise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quaternion Euler(float x, float y, float z) {
    const Vector3 half = Vector3(x, y, z) * (DegreesToRadians / 2);
    // The product applies from right to left, so the turn about z comes first and the one about y
    // last. Each quaternion takes half its angle.
    return Quaternion(std::cos(half.y), 0, std::sin(half.y), 0) * Quaternion(std::cos(half.x), std::sin(half.x), 0, 0) *
           Quaternion(std::cos(half.z), 0, 0, std::sin(half.z));
}

Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    // `level` is never negative, so pitch stays within 90 degrees of the horizon and a steeper one
    // comes back in another form: Euler(100, 0, 0) reads as (80, 180, 180).
    const float pitch = FullTurnDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same axis, so the whole turn is
    // reported as yaw and roll is 0.
    if (level < 1e-5) return {pitch, FullTurnDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, FullTurnDegrees(std::atan2(axes[2].x, axes[2].z)),
            FullTurnDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0.0f) ? Quaternion() : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0.0f)) return {};
    const Vector3 x = Normalized(Cross(up, z));
    if (x == Vector3(0.0f)) return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from), b = Normalized(to);
    const float cosine = Dot(a, b);
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing this halves the angle: at 90 degrees it is (1, axis), which becomes a w of
    // 0.707, the cosine of 45. Near opposite vectors both parts vanish, hence the branch above.
    return glm::normalize(Quaternion(1 + cosine, Cross(a, b)));
}

Quaternion Inverse(const Quaternion& rotation) {
    return glm::conjugate(rotation);
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    t = Clamp01(t);
    // q and -q are one rotation; flipping the sign on a negative dot product takes the shorter
    // way.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 keeps a negative maxDegrees from dividing by zero.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = Inverse(a) * b;
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadiansToDegrees;
}

Matrix4 PoseMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the scaled axes, then the position, so a point is scaled, turned and moved
    // in that order.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace engine
