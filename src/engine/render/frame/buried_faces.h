#pragma once

#include "engine/render/frame/baking.h"

namespace engine {

/// A piece of what never moves, as far as faces hidden inside another go.
struct Burial {
    PlacedPiece* placed;
    int layer;
    /// Whether it can hide the faces of others: it is drawn, and opaque.
    bool covers;
};

/// Leaves out, by setting their `shown` triangles, the faces of pieces that lie inside a closed, convex and covering
/// piece of the same layer, or against one of its faces: the bottom of a crate on the ground, the end of a beam in a
/// wall. Such faces are never seen, but cost the rasteriser as much as those that are.
void HideBuriedFaces(const std::vector<Burial>& pieces);

}  // namespace engine
