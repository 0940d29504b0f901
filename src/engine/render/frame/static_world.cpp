/*
 * Sorts placed pieces into groups by layer, shadow mode and ground cell, then bakes each group
 * into one chunk. Add fills `pending_` and widens the bounds of the shadow casters;
 * ShadeSurroundings builds the light grid from both; Merge turns the groups into occluders and
 * chunks and empties `pending_`. Shading must therefore come before Merge, while the pieces are
 * still there.
 */
#include "engine/render/frame/static_world.h"

#include "engine/render/frame/buried_faces.h"

namespace engine {
namespace {

// Pieces that cast no shadow are grouped in the larger cells. The shadow mode is part of the key,
// so cells of the two sizes never share a group.
constexpr float kChunkMetres = 10;
constexpr float kSceneryChunkMetres = 80;
/// Smaller pieces would darken a whole cell of the light grid for nothing.
constexpr float kSmallestOccluder = 0.7f;
/// The ground may reach to the horizon; what stands on it marks the area that needs shadows and shading.
constexpr float kLargestLandmark = 60;
constexpr float kMargin = 6;

}  // namespace

void StaticWorld::Add(const MeshRenderer& renderer, const AssetRef<Material>& material, const Paints& paints) {
    if (!renderer.GetModel()) return;
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    const Paints finalPaints = Overlay(renderer.EffectivePaints(), paints);
    for (PlacedPiece& placed : PlacedPiece::AllOf(*renderer.GetModel(), finalPaints)) {
        // A skinned model's pieces are frozen where their bones stand now. The bone must exist,
        // since the result of FindBone is dereferenced unchecked.
        placed.pose = (skinned ? *skinned->FindBone(placed.piece->bone) : renderer.Self()).WorldMatrix();
        placed.tint = renderer.tint;
        // A piece's own material wins, then the one passed in, then the renderer's.
        if (!placed.material) placed.material = material ? material : renderer.SharedMaterial();
        Add(placed, renderer.Self().Layer(), renderer.shadows);
    }
}

void StaticWorld::Add(const PlacedPiece& piece, int layer, ShadowCasting shadows) {
    const Bounds bounds = piece.WorldBounds();
    // With 10 m cells, a centre at x = 23 falls in cell 2 and one at x = -3 in cell -1; floor
    // keeps the cells either side of zero apart. Height plays no part.
    const float chunkMetres = shadows == ShadowCasting::Off ? kSceneryChunkMetres : kChunkMetres;
    const float extent = std::max(bounds.Size().x, bounds.Size().z);
    // Huge pieces go together, or each would keep its neighbours from ever being culled.
    const glm::ivec3 cell = extent > chunkMetres ? glm::ivec3(std::numeric_limits<int>::max())
                                                 : glm::ivec3(glm::floor(bounds.Center() / chunkMetres));
    pending_[{layer, shadows, cell.x, cell.z}].push_back(piece);
    if (shadows != ShadowCasting::Off && IsOpaque(piece) && piece.Size() < kLargestLandmark) {
        // The margin widens the area across the ground only, not upwards or downwards.
        const Vector3 margin{kMargin, 0, kMargin};
        Include(casterBounds_, {bounds.min - margin, bounds.max + margin});
    }
}

void StaticWorld::ShadeSurroundings(const std::vector<Lamp>& lamps) {
    // Without casters there is no area to lay a grid over, so Grid() stays null.
    if (IsEmpty(casterBounds_)) return;
    std::vector<const PlacedPiece*> occluders;
    for (const auto& [key, pieces] : pending_) {
        if (std::get<ShadowCasting>(key) == ShadowCasting::Off) continue;
        for (const PlacedPiece& piece : pieces) {
            // Pieces too large to count as landmarks still block light here, though they did not
            // widen the grid's area. The pointers lead into `pending_`, which must not change
            // while they are in use.
            if (IsOpaque(piece) && piece.Size() >= kSmallestOccluder) occluders.push_back(&piece);
        }
    }
    grid_.emplace(casterBounds_, occluders, lamps);
}

void StaticWorld::Merge() {
    std::vector<Burial> pieces;
    for (auto& [key, chunk] : pending_) {
        const bool shows = std::get<ShadowCasting>(key) != ShadowCasting::Only;
        // The pointers let HideBuriedFaces work on the pending pieces themselves, before anything
        // is baked from them. The layer is fetched by position because the key holds several ints,
        // and std::get<int> would not compile.
        for (PlacedPiece& placed : chunk) pieces.push_back({&placed, std::get<0>(key), shows && IsOpaque(placed)});
    }
    HideBuriedFaces(pieces);
    for (const auto& [key, pieces] : pending_) {
        // Pieces that only cast shadows are not seen, so they must not hide what stands behind
        // them.
        if (std::get<ShadowCasting>(key) == ShadowCasting::Only) continue;
        for (const PlacedPiece& placed : pieces) {
            if (auto occluder = OccluderOf(placed, std::get<0>(key))) occluders_.push_back(std::move(*occluder));
        }
    }
    for (const auto& [key, pieces] : pending_) {
        chunks_.push_back({BakePieces(pieces), std::get<0>(key), std::get<ShadowCasting>(key)});
    }
    pending_.clear();
}

}  // namespace engine
