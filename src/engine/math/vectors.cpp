/*
 * Implements the vector functions and Bounds. Unit, Limited and Moved hold the shared logic once
 * for both vector sizes, and the public overloads forward to them. A vector no longer than Tiny
 * counts as having no direction and normalizes to zero, which carries on into Project and
 * MoveTowards instead of a division by almost nothing.
 */
#include "engine/math/math.h"

namespace engine {
namespace {

constexpr float Tiny = 1e-6f;

template <class Vector>
Vector Unit(const Vector& vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vector(0.0f);
}

template <class Vector>
Vector Limited(const Vector& vector, float maxLength) {
    return glm::length(vector) > maxLength ? Unit(vector) * maxLength : vector;
}

template <class Vector>
Vector Moved(const Vector& from, const Vector& to, float maxStep) {
    // Landing on `to` exactly when it is in reach prevents overshooting and jitter around it.
    return glm::distance(from, to) <= maxStep ? to : from + Unit(to - from) * maxStep;
}

}  // namespace

float Length(const Vector2& vector) {
    return glm::length(vector);
}
float Distance(const Vector2& a, const Vector2& b) {
    return glm::distance(a, b);
}
Vector2 Normalized(const Vector2& vector) {
    return Unit(vector);
}
Vector2 ClampLength(const Vector2& vector, float maxLength) {
    return Limited(vector, maxLength);
}
Vector2 Lerp(const Vector2& from, const Vector2& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Vector2 MoveTowards(const Vector2& from, const Vector2& to, float maxStep) {
    return Moved(from, to, maxStep);
}

float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
float Length(const Vector3& vector) {
    return glm::length(vector);
}
float SquaredLength(const Vector3& vector) {
    return glm::dot(vector, vector);
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::distance(a, b);
}
Vector3 Normalized(const Vector3& vector) {
    return Unit(vector);
}
Vector3 ClampLength(const Vector3& vector, float maxLength) {
    return Limited(vector, maxLength);
}
Vector3 Lerp(const Vector3& from, const Vector3& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
    return Moved(from, to, maxStep);
}

Vector3 Slerp(const Vector3& from, const Vector3& to, float t) {
    // A vector this short has no direction to turn, so only a straight blend is left.
    if (Length(from) < Tiny || Length(to) < Tiny) return Lerp(from, to, t);
    const Quaternion turn = Slerp(Quaternion(), FromToRotation(from, to), t);
    // Direction and length blend apart: halfway from (2, 0, 0) to (0, 0, 4) points 45 degrees
    // between them with length 3.
    return turn * Unit(from) * Lerp(Length(from), Length(to), t);
}

Vector3 SmoothDamp(const Vector3& from, const Vector3& to, Vector3& velocity, float smoothTime, float deltaTime) {
    Vector3 next;
    // Each axis damps alone, with its own part of the velocity.
    for (int axis = 0; axis < 3; ++axis)
        next[axis] = SmoothDamp(from[axis], to[axis], velocity[axis], smoothTime, deltaTime);
    return next;
}

Vector3 Project(const Vector3& vector, const Vector3& onto) {
    return Unit(onto) * Dot(vector, Unit(onto));
}
Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal) {
    // A zero normal projects to zero and leaves the vector whole.
    return vector - Project(vector, normal);
}
Vector3 Reflect(const Vector3& vector, const Vector3& normal) {
    return glm::reflect(vector, normal);
}
float Angle(const Vector3& a, const Vector3& b) {
    // atan2 needs no unit vectors and stays precise near 0 and 180, where acos would not. Adding
    // 0.0f turns a dot product of -0 into +0; otherwise a zero vector could read as 180 degrees.
    return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f) * RadiansToDegrees;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

bool IsFinite(const Vector3& vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Vector3 Bounds::Center() const {
    return (min + max) * 0.5f;
}
Vector3 Bounds::Size() const {
    return max - min;
}
bool Bounds::Contains(const Vector3& point) const {
    // Points on the faces count as inside, as the clamp leaves them unchanged.
    return ClosestPoint(point) == point;
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes meet only if their ranges do so on all three axes; touching faces count.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return glm::clamp(point, min, max);
}

void Bounds::Include(const Vector3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

}  // namespace engine
