/*
 * Tells which boxes are hidden behind large convex pieces by rasterising those pieces into a small
 * distance picture on the CPU. OccluderOf turns a placed piece into outward-facing world triangles
 * or rejects it. Draw then starts the picture afresh for one view and adds one occluder at a time,
 * going through Project and Cover. Hides tests a box against the result, so it speaks only for the
 * view that was last drawn. Where it can't decide, it answers that the box is not hidden.
 */
#include "engine/render/frame/occlusion.h"

#include "engine/render/frame/buried_faces.h"

namespace engine {
namespace {

/// Smaller pieces hide too little to pay for drawing them.
constexpr float kSmallestOccluder = 1.5f;
/// How far the piece may reach out of its coarse cut, in metres.
constexpr float kCoverTolerance = 1e-3f;
/// How far a shared corner may be judged outside both of its triangles by rounding, in pixels of the picture.
constexpr float kEdgeTolerance = 1e-3f;

/// Whether the coarse cut, which far views draw, covers all of the piece, as a plain box covers the bevelled one.
bool CoarseCovers(const PlacedPiece& placed) {
    // The picture is drawn from the fine piece, so a coarse cut that is smaller would leave things
    // in sight that the picture calls hidden.
    if (!placed.coarse || placed.coarse == placed.piece) return true;
    PlacedPiece coarse = placed;
    coarse.piece = placed.coarse;
    coarse.shown = placed.coarseShown;
    const std::vector<Vector4> planes = ConvexPlanes(coarse);
    if (planes.empty()) return false;
    // The planes bound a convex solid, so once all the corners are inside, everything between them
    // is too. With the plane (1, 0, 0, 2), a corner at x = 2.0005 still passes and one at 2.002
    // fails.
    return std::ranges::all_of(placed.piece->vertices, [&](const Model::Vertex& vertex) {
        const Vector3 corner = placed.pose * Vector4(vertex.position, 1);
        return std::ranges::all_of(
            planes, [&](const Vector4& plane) { return Dot(Vector3(plane), corner) <= plane.w + kCoverTolerance; });
    });
}

// Twice the signed area of the triangle that a and b span: (4, 0) and (0, 2) give 8. The sign
// tells on which side of a the vector b lies.
float Cross2(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::optional<Occluder> OccluderOf(const PlacedPiece& placed, int layer) {
    if (!IsOpaque(placed) || placed.Size() < kSmallestOccluder || !CoarseCovers(placed)) return std::nullopt;
    // Only a convex solid's nearest surface is farthest at a corner of each pixel, which the picture relies on.
    if (ConvexPlanes(placed).empty()) return std::nullopt;
    const Model::Piece& piece = *placed.piece;
    // A convex solid holds the mean of its corners, and each face looks away from it.
    Vector3 middle(0);
    // All vertices count here, even when only some triangles are shown, so the mean stays within
    // the solid.
    for (const Model::Vertex& vertex : piece.vertices) middle += Vector3(placed.pose * Vector4(vertex.position, 1));
    middle /= static_cast<float>(piece.vertices.size());
    Occluder occluder{.bounds = placed.WorldBounds(), .layer = layer, .size = placed.Size(), .triangles = {}};
    const std::vector<std::uint32_t>& indices = placed.shown ? *placed.shown : piece.indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::array<Vector3, 3> corners;
        for (std::size_t corner = 0; corner < 3; ++corner)
            corners[corner] = placed.pose * Vector4(piece.vertices[indices[i + corner]].position, 1);
        const Vector3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
        // A triangle without area has no outward side and covers nothing.
        if (Length(normal) == 0) continue;
        // The second vector is three times the way from the middle to the triangle's centre; only
        // the sign matters. Swapping two corners turns the winding round, so a pose that mirrors
        // the piece also ends up with outward triangles, as the facing test in Draw needs.
        if (Dot(normal, corners[0] + corners[1] + corners[2] - 3.0f * middle) < 0) std::swap(corners[1], corners[2]);
        occluder.triangles.insert(occluder.triangles.end(), corners.begin(), corners.end());
    }
    if (occluder.triangles.empty()) return std::nullopt;
    return occluder;
}

std::optional<OcclusionPicture::Corner> OcclusionPicture::Project(const Vector3& point) const {
    const Vector3 seen = toView_ * (point - view_.eye);
    // The slack lets through points that Draw has just cut onto the near plane and that rounding
    // puts a hair before it. With a near plane at 0.1, points from 0.0999 on pass.
    if (seen.z < view_.nearClip * 0.999f) return std::nullopt;
    // The half extent is what the view spans at distance 1. A point 1 to the right and 2 ahead,
    // with a half extent of 1, has ndc 0.5 and lands on pixel 0.75 * 128 = 96, with nearness 0.5.
    const Vector2 ndc = Vector2(seen) / (seen.z * view_.halfExtent);
    return Corner{(ndc * 0.5f + 0.5f) * Vector2(kWidth, static_cast<float>(height_)), 1 / seen.z};
}

void OcclusionPicture::Draw(std::span<const Occluder> occluders, const Viewpoint& view, float smallestPixels,
                            int lines) {
    view_ = view;
    toView_ = glm::mat3_cast(glm::conjugate(view.rotation));
    // Keeps the view's proportions: half extents of 1.6 and 0.9 give 72 rows.
    height_ = std::max(1, static_cast<int>(std::lround(kWidth * view.halfExtent.y / view.halfExtent.x)));
    // Infinity stands for a pixel that nothing covers, which can't hide a box at any distance.
    distances_.assign(static_cast<std::size_t>(kWidth) * height_, Infinity);
    // There is one more corner than pixels each way, and -1 marks a corner as uncovered.
    corners_.assign(static_cast<std::size_t>(kWidth + 1) * (height_ + 1), -1);
    // Project divides by the distance ahead, which does not suit an orthographic view, so such a
    // view gets no occluders and Hides answers false.
    drawn_ = !view.orthographic;
    if (!drawn_) return;

    for (const Occluder& occluder : occluders) {
        if (!view.layers.Contains(occluder.layer) || !view.Sees(occluder.bounds)) continue;
        // What the view leaves out for its size hides nothing.
        if (occluder.size < smallestPixels * view.PixelSizeAt(DistanceTo(occluder.bounds, view.eye), lines)) continue;
        triangles_.clear();
        for (std::size_t i = 0; i + 2 < occluder.triangles.size(); i += 3) {
            const Vector3* triangle = &occluder.triangles[i];
            // Skips triangles seen from behind or edge-on. An eye inside the solid sees only
            // backs, so that piece hides nothing.
            if (Dot(Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]), view.eye - triangle[0]) <= 0) continue;
            // Only what lies beyond the near plane is drawn: the part of a wall that the eye stands in hides nothing.
            clipped_.clear();
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const Vector3& a = triangle[corner];
                const Vector3& b = triangle[(corner + 1) % 3];
                const float aAhead = (toView_ * (a - view.eye)).z - view.nearClip;
                const float bAhead = (toView_ * (b - view.eye)).z - view.nearClip;
                if (aAhead >= 0) clipped_.push_back(a);
                // The cut lies where the distance to the plane reaches zero: with 3 ahead at a and
                // -1 at b, three quarters of the way to b. A triangle leaves no corners, three or
                // four.
                if ((aAhead >= 0) != (bAhead >= 0)) clipped_.push_back(a + (b - a) * (aAhead / (aAhead - bAhead)));
            }
            for (std::size_t corner = 1; corner + 1 < clipped_.size(); ++corner) {
                const auto a = Project(clipped_[0]), b = Project(clipped_[corner]), c = Project(clipped_[corner + 1]);
                if (a && b && c) triangles_.push_back({*a, *b, *c});
            }
        }
        if (triangles_.empty()) continue;

        Vector2 low(Infinity), high(-Infinity);
        for (const auto& triangle : triangles_) {
            for (const Corner& corner : triangle) {
                low = glm::min(low, corner.pixel);
                high = glm::max(high, corner.pixel);
            }
        }
        // Rounds outwards to whole pixels: 10.3 to 14.6 gives pixels 10 to 14 and pixel corners 10
        // to 15.
        const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(low)), glm::ivec2(0), glm::ivec2(kWidth, height_));
        const glm::ivec2 last = glm::clamp(glm::ivec2(glm::ceil(high)), glm::ivec2(0), glm::ivec2(kWidth, height_));
        for (const auto& triangle : triangles_) Cover(triangle);
        // A pixel is hidden where the piece covers all four of its corners, and no farther than the farthest of them.
        const auto at = [&](int x, int y) -> float& {
            return corners_[static_cast<std::size_t>(y) * (kWidth + 1) + static_cast<std::size_t>(x)];
        };
        for (int y = first.y; y < last.y; ++y) {
            for (int x = first.x; x < last.x; ++x) {
                // The smallest nearness is the farthest corner, and one uncovered corner makes it
                // negative. Corners at 0.5, 0.5, 0.4 and 0.4 give a distance of 2.5.
                const float nearness = std::min({at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)});
                float& distance = distances_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
                if (nearness > 0) distance = std::min(distance, 1 / nearness);
            }
        }
        // Clears the corners before the next occluder; otherwise two pieces could together claim a
        // pixel that neither covers alone. The limits are inclusive because corners go one beyond
        // the last pixel.
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) at(x, y) = -1;
        }
    }
}

void OcclusionPicture::Cover(std::array<Corner, 3> triangle) {
    float area = Cross2(triangle[1].pixel - triangle[0].pixel, triangle[2].pixel - triangle[0].pixel);
    if (area < 0) {
        std::swap(triangle[1], triangle[2]);
        area = -area;
    }
    // Also keeps the division by the area below from dividing by zero.
    if (area <= 0) return;
    const Vector2 low = glm::min(glm::min(triangle[0].pixel, triangle[1].pixel), triangle[2].pixel);
    const Vector2 high = glm::max(glm::max(triangle[0].pixel, triangle[1].pixel), triangle[2].pixel);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil(low - kEdgeTolerance)), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::floor(high + kEdgeTolerance)), glm::ivec2(kWidth, height_));
    std::array<float, 3> reach;
    // An edge weight is the distance from the edge times the edge's length, so the tolerance is
    // scaled likewise: an edge of 10 pixels accepts down to -0.01. Without it, a point on a shared
    // edge could be refused by both triangles and leave a hole.
    for (std::size_t edge = 0; edge < 3; ++edge)
        reach[edge] = -kEdgeTolerance * Length(triangle[(edge + 2) % 3].pixel - triangle[(edge + 1) % 3].pixel);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vector2 point(static_cast<float>(x), static_cast<float>(y));
            std::array<float, 3> weights;
            bool inside = true;
            for (std::size_t edge = 0; edge < 3 && inside; ++edge) {
                const Corner& from = triangle[(edge + 1) % 3];
                const Corner& to = triangle[(edge + 2) % 3];
                weights[edge] = Cross2(to.pixel - from.pixel, point - from.pixel);
                inside = weights[edge] >= reach[edge];
            }
            if (!inside) continue;
            // Each weight belongs to the corner opposite its edge, and together they add up to the
            // area. One over the distance changes evenly across the picture, so this plain average
            // is exact, which it would not be for the distance itself.
            const float nearness = (weights[0] * triangle[0].nearness + weights[1] * triangle[1].nearness +
                                    weights[2] * triangle[2].nearness) /
                                   area;
            float& held = corners_[static_cast<std::size_t>(y) * (kWidth + 1) + static_cast<std::size_t>(x)];
            held = std::max(held, nearness);
        }
    }
}

bool OcclusionPicture::Hides(const Bounds& bounds) const {
    if (!drawn_) return false;
    Vector2 low(Infinity), high(-Infinity);
    float nearest = Infinity;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the sides: 5 takes max x, min y and max z.
        const Vector3 corner(i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                             i & 4 ? bounds.max.z : bounds.min.z);
        const auto seen = Project(corner);
        // A box that reaches before the near plane has no full outline in the picture, so it
        // counts as visible.
        if (!seen) return false;
        low = glm::min(low, seen->pixel);
        high = glm::max(high, seen->pixel);
        nearest = std::min(nearest, 1 / seen->nearness);
    }
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(low)), glm::ivec2(0), glm::ivec2(kWidth, height_));
    const glm::ivec2 last = glm::clamp(glm::ivec2(glm::ceil(high)), glm::ivec2(0), glm::ivec2(kWidth, height_));
    // A box beside the picture covers no pixel; without this the loops would find no objection and
    // call it hidden.
    if (first.x >= last.x || first.y >= last.y) return false;
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) {
            // One pixel that is open, or covered no nearer than the box, is enough to show it.
            // With cover at 12, a box from 12.5 on is hidden, but one that starts at 12 is not, so
            // a flat face does not hide the box it lies on.
            if (distances_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] >= nearest) return false;
        }
    }
    return true;
}

}  // namespace engine
