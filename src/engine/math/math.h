/*
 * Gives the engine its GLM vector, quaternion and matrix types and declares the free functions and
 * small shapes built on them. Overloads share one name across floats, vectors and quaternions, so
 * the arguments pick which Lerp or Angle runs. Angles pass in and out as degrees and become
 * radians only inside the functions, through the two factors below. No function keeps state
 * between calls: the damping functions hand their velocity back through a reference, and the
 * caller has to keep it for the next call.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Left-handed: x right, y up, z forward. Metres and degrees. Vectors start as zero and quaternions as the identity.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180.0f;
inline constexpr float RadiansToDegrees = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0}, Left{-1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0}, Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1}, Back{0, 0, -1};
}  // namespace Axis

// NaN fails both comparisons and comes back unchanged, so a clamp does not filter it out.
inline float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
inline int ClampInt(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// 1 for zero.
inline float Sign(float value) {
    // The result is never 0, and SignedAngle relies on this to give 180 rather than 0 for opposite
    // vectors.
    return value >= 0.0f ? 1.0f : -1.0f;
}
/// Halves round to even. Values beyond an int saturate.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
bool Approximately(float a, float b);
float Repeat(float value, float length);
float PingPong(float value, float length);
/// Smooth noise in 0..1.
float PerlinNoise(float x, float y);

// Every Lerp clamps t to 0..1.
float Lerp(float from, float to, float t);
float LerpUnclamped(float from, float to, float t);
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
// `velocity` is both input and output: pass the same variable on each step, or the motion loses
// its momentum.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed = Infinity);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxStep);
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);

float Length(const Vector2& vector);
float Distance(const Vector2& a, const Vector2& b);
/// Zero stays zero.
Vector2 Normalized(const Vector2& vector);
Vector2 ClampLength(const Vector2& vector, float maxLength);
Vector2 Lerp(const Vector2& from, const Vector2& to, float t);
Vector2 MoveTowards(const Vector2& from, const Vector2& to, float maxStep);

float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
float Length(const Vector3& vector);
float SquaredLength(const Vector3& vector);
float Distance(const Vector3& a, const Vector3& b);
Vector3 Normalized(const Vector3& vector);
Vector3 ClampLength(const Vector3& vector, float maxLength);
Vector3 Lerp(const Vector3& from, const Vector3& to, float t);
Vector3 Slerp(const Vector3& from, const Vector3& to, float t);
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep);
Vector3 SmoothDamp(const Vector3& from, const Vector3& to, Vector3& velocity, float smoothTime, float deltaTime);
Vector3 Project(const Vector3& vector, const Vector3& onto);
Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal);
// `normal` must have unit length, since it is used as given; Project and ProjectOnPlane scale
// theirs themselves.
Vector3 Reflect(const Vector3& vector, const Vector3& normal);
float Angle(const Vector3& a, const Vector3& b);
// Positive when the cross product of `from` and `to` points to the same side as `axis`: forward to
// right about up is +90.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
bool IsFinite(const Vector3& vector);

/// Turns about z, then x, then y. Positive pitch (x) looks down.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
/// Each angle in 0..360.
Vector3 EulerAngles(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// The identity for a zero `forward`; any roll when `up` is parallel to it.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Inverse(const Quaternion& rotation);
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);

Matrix4 PoseMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

struct Ray {
    Vector3 origin;
    Vector3 direction = Axis::Forward;

    // Counts in lengths of `direction`, so `distance` is in metres only when that has unit length.
    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // Takes in the min edges but not the max ones, so a point on the border of two adjoining
    // rectangles belongs to just one of them. A rectangle without width or height contains
    // nothing.
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    // `min` must not exceed `max` on any axis. A default box is the single point at the origin, so
    // Include on it keeps the origin inside; set both to the first point to enclose just a set of
    // points.
    Vector3 min, max;

    Vector3 Center() const;
    Vector3 Size() const;
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(const Vector3& point) const;
    void Include(const Vector3& point);
};

}  // namespace engine
