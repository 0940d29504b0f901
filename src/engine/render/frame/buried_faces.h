#pragma once

#include "engine/render/frame/baking.h"

namespace engine {

/// A piece, as far as faces hidden inside another go.
struct Burial {
    PlacedPiece* placed;
    /// Pieces hide each other only within a group that always moves and shows as one: a layer of the still world, or
    /// a bone of a model.
    int group;
    /// Whether it can hide the faces of others: it is drawn, and opaque.
    bool covers;
};

/// Leaves out, by setting their `shown` triangles, the faces of pieces that lie inside a closed, convex and covering
/// piece of their group, or against one of its faces: the bottom of a crate on the ground, the end of a beam in a
/// wall. Such faces are never seen, but cost the rasteriser as much as those that are.
void HideBuriedFaces(const std::vector<Burial>& pieces);

/// The outward planes of a closed convex piece, `xyz` its normal and `w` its offset; none when it is open or hollow.
std::vector<Vector4> ConvexPlanes(const PlacedPiece& placed);

/// Whether a piece's material lets what is behind it be seen.
inline bool IsOpaque(const PlacedPiece& piece) {
    return !piece.material || piece.material->blend == Blend::Opaque;
}

}  // namespace engine
