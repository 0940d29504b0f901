/*
 * Finds the nearest point, normal and signed distance between a segment and a round, a box or a
 * triangle, without iterating towards a tolerance. Nearest picks the routine by kind. Rounds and
 * triangle edges come down to a segment against a segment, while a box is solved in its own frame
 * and the result turned back. Segments that reach into a solid take a separate path where the gap
 * gives no direction.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/physics/geometry/solid.h"

namespace engine::physics {
namespace {

// Mostly compared with squared lengths, where it makes a segment shorter than 1e-5 count as a
// point.
constexpr float Tiny = 1e-10f;
constexpr float Touching = 1e-5f;

struct PointPair {
    Vector3 onSolid;
    Vector3 onSegment;

    float GapSquared() const { return glm::dot(onSegment - onSolid, onSegment - onSolid); }
};

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Solves for s on the endless lines, then the best t for that s, then s again, because clamping t
// can move it. Parallel or pointlike segments start from s = 0. For (0,0,0)-(2,0,0) against
// (5,1,0)-(1,1,0), t comes to 1.25 and is clamped to 1, and s then becomes 0.5: the points (1,0,0)
// and (1,1,0).
PointPair NearestOfSegments(const Segment& solid, const Segment& segment) {
    const Vector3 u = solid.b - solid.a, v = segment.b - segment.a, w = solid.a - segment.a;
    const float uu = glm::dot(u, u), vv = glm::dot(v, v), uv = glm::dot(u, v);
    const float uw = glm::dot(u, w), vw = glm::dot(v, w);
    const float determinant = uu * vv - uv * uv;
    const bool crossing = determinant > 1e-7f * uu * vv;
    float s = crossing ? Clamp01((uv * vw - uw * vv) / determinant) : 0.0f;
    const float t = vv > Tiny ? Clamp01((uv * s + vw) / vv) : 0.0f;
    s = uu > Tiny ? Clamp01((uv * t - uw) / uu) : 0.0f;
    return {solid.a + u * s, segment.a + v * t};
}

Touch TouchOf(const PointPair& pair, const Vector3& normalWhenTouching) {
    const float distance = std::sqrt(pair.GapSquared());
    return {pair.onSolid, distance > Touching ? (pair.onSegment - pair.onSolid) / distance : normalWhenTouching,
            distance};
}

Touch NearestOnRound(const Solid& round, const Segment& segment) {
    // Measured from the core and then shifted out by the radius: cores 0.3 apart with radius 0.5
    // give -0.2.
    Touch touch = TouchOf(NearestOfSegments({round.a, round.b}, segment), {1.0f, 0.0f, 0.0f});
    touch.point += touch.normal * round.radius;
    touch.distance -= round.radius;
    return touch;
}

Touch NearestOnTriangle(const Solid& triangle, const Segment& segment) {
    const std::array<Segment, 3> edges{{{triangle.a, triangle.b}, {triangle.b, triangle.c}, {triangle.c, triangle.a}}};
    const Vector3 area = glm::cross(triangle.b - triangle.a, triangle.c - triangle.a);
    // True when the triangle has an area. One without is handled by its edges alone.
    const bool flat = glm::dot(area, area) > Tiny * Tiny;
    const Vector3 normal = flat ? glm::normalize(area) : Vector3(0.0f, 1.0f, 0.0f);
    const auto isOverFace = [&](const Vector3& point) {
        return flat && std::ranges::all_of(edges, [&](const Segment& edge) {
                   return glm::dot(glm::cross(edge.b - edge.a, point - edge.a), normal) >= 0.0f;
               });
    };

    const float heightA = glm::dot(segment.a - triangle.a, normal), heightB = glm::dot(segment.b - triangle.a, normal);
    if (heightA * heightB < 0.0f) {
        // The way out is always through the front, as far as the lower end is behind it. Heights
        // 0.3 and -0.1 cross at share 0.75 and give a distance of -0.1.
        const Vector3 crossing = glm::mix(segment.a, segment.b, heightA / (heightA - heightB));
        if (isOverFace(crossing)) return {crossing, normal, std::min(heightA, heightB)};
    } else {
        // Both ends are on one side, so the nearer one decides, and the normal is turned to that
        // side.
        const bool aIsNearer = std::abs(heightA) <= std::abs(heightB);
        const Vector3& end = aIsNearer ? segment.a : segment.b;
        const float height = aIsNearer ? heightA : heightB;
        if (isOverFace(end)) return {end - normal * height, height < 0.0f ? -normal : normal, std::abs(height)};
    }

    // Whatever is not settled over the face is nearest to an edge.
    PointPair best = NearestOfSegments(edges[0], segment);
    for (const Segment& edge : {edges[1], edges[2]}) {
        const PointPair pair = NearestOfSegments(edge, segment);
        if (pair.GapSquared() < best.GapSquared()) best = pair;
    }
    return TouchOf(best, normal);
}

/// The share of the segment at which it is nearest to a box centred on the origin. The slope of the squared distance
/// rises along the segment and is straight between the planes of the box's faces, so its zero is found exactly.
float NearestShare(const Vector3& half, const Vector3& start, const Vector3& along) {
    // Half the true derivative, which has the same zero and sign.
    const auto slopeAt = [&](float share) {
        const Vector3 point = start + along * share;
        return glm::dot(point - glm::clamp(point, -half, half), along);
    };
    float low = 0.0f, high = 1.0f, lowSlope = slopeAt(low), highSlope = slopeAt(high);
    // Also taken when the segment starts inside the box or has no length. Past these two returns
    // the slope changes sign between low and high, so the final division is never by zero.
    if (lowSlope >= 0.0f) return low;
    if (highSlope <= 0.0f) return high;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < Tiny) continue;
        // Each face plane inside the bracket becomes one of its ends, until the slope is straight
        // between them. With half extents 1 and a segment from (0,3,0) to (3,0,0), the bracket
        // shrinks to 1/3 and 2/3 with slopes -3 and 3, giving share 0.5.
        for (const float face : {-half[axis], half[axis]}) {
            const float share = (face - start[axis]) / along[axis];
            if (share <= low || share >= high) continue;
            const float slope = slopeAt(share);
            (slope < 0.0f ? low : high) = share;
            (slope < 0.0f ? lowSlope : highSlope) = slope;
        }
    }
    return glm::mix(low, high, lowSlope / (lowSlope - highSlope));
}

/// The shortest way out through a face for a segment that reaches into a box centred on the origin.
Touch ShortestWayOut(const Vector3& half, const Segment& segment, const Vector3& inside) {
    Touch best{.distance = std::numeric_limits<float>::lowest()};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // Both ends must clear the face, so the deeper one counts: x from 0.5 to 0.9 in a half
            // extent of 1 gives -0.5. The value closest to zero wins.
            const float distance = std::min(side * segment.a[axis], side * segment.b[axis]) - half[axis];
            if (distance <= best.distance) continue;
            best = {inside, Vector3(0.0f), distance};
            best.point[axis] = side * half[axis];
            best.normal[axis] = side;
        }
    }
    return best;
}

Touch NearestOnBox(const Solid& box, const Segment& segment) {
    const Vector3& half = box.b;
    // A vector times the matrix applies its transpose, which undoes the rotation only while the
    // axes are orthonormal.
    const Segment local{(segment.a - box.a) * box.axes, (segment.b - box.a) * box.axes};
    const Vector3 onSegment = local.a + (local.b - local.a) * NearestShare(half, local.a, local.b - local.a);
    const PointPair pair{glm::clamp(onSegment, -half, half), onSegment};
    const Touch touch =
        pair.GapSquared() > Touching * Touching ? TouchOf(pair, {}) : ShortestWayOut(half, local, onSegment);
    return {box.a + box.axes * touch.point, box.axes * touch.normal, touch.distance};
}

}  // namespace

Solid Solid::Round(const Segment& core, float radius) {
    return {.kind = Kind::Round, .a = core.a, .b = core.b, .radius = radius};
}

Solid Solid::Box(const Vector3& center, const glm::mat3& axes, const Vector3& halfExtents) {
    return {.kind = Kind::Box, .a = center, .b = halfExtents, .axes = axes};
}

Solid Solid::Triangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    return {.kind = Kind::Triangle, .a = a, .b = b, .c = c};
}

// A triangle has no inside: its distance is negative only when the segment crosses its face, so
// never for a single point.
Touch Nearest(const Solid& solid, const Segment& segment) {
    if (solid.kind == Solid::Kind::Box) return NearestOnBox(solid, segment);
    return solid.kind == Solid::Kind::Round ? NearestOnRound(solid, segment) : NearestOnTriangle(solid, segment);
}

}  // namespace engine::physics
