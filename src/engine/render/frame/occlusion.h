#pragma once

#include "engine/render/frame/baking.h"
#include "engine/render/frame/viewpoint.h"

namespace engine {

/// A large opaque piece of the still world, as what it hides goes.
struct Occluder {
    Bounds bounds;
    int layer = 0;
    /// As `PlacedPiece::Size`: a view that leaves out pieces this small no longer draws it.
    float size = 0;
    /// World positions, three to a triangle, each in the order whose edges' cross product points outwards.
    std::vector<Vector3> triangles;
};

/// The drawn triangles of a piece that is large enough to hide much, or nothing when it is not, or can be seen through.
std::optional<Occluder> OccluderOf(const PlacedPiece& placed, int layer);

/// A small depth picture of the large pieces of the still world before one view, drawn on the CPU. Each of its pixels
/// holds the farthest distance that the pieces reach over all of it, so that what it says is hidden is.
class OcclusionPicture {
public:
    /// Pieces that the view would leave out at their distance, for covering fewer than `smallestPixels` of its `lines`,
    /// hide nothing.
    void Draw(std::span<const Occluder> occluders, const Viewpoint& view, float smallestPixels, int lines);
    /// Whether the box lies behind the pieces in every pixel that it covers.
    bool Hides(const Bounds& bounds) const;

    static constexpr int kWidth = 128;

private:
    struct Corner {
        Vector2 pixel;
        /// One over the distance ahead of the eye.
        float nearness;
    };

    /// Into pixels of the picture; none behind the near plane.
    std::optional<Corner> Project(const Vector3& point) const;
    /// Marks the pixel corners that the triangle covers with its nearness there.
    void Cover(std::array<Corner, 3> triangle);

    Viewpoint view_;
    glm::mat3 toView_{1};
    int height_ = 0;
    bool drawn_ = false;
    /// Per pixel, the farthest distance at which a piece covers all of it.
    std::vector<float> distances_;
    /// Per pixel corner, the nearness of the piece being drawn there, or below 0 outside it.
    std::vector<float> corners_;
    std::vector<std::array<Corner, 3>> triangles_;
    std::vector<Vector3> clipped_;
};

}  // namespace engine
