#pragma once

#include "engine/render/frame/light_grid.h"
#include "engine/render/frame/occlusion.h"
#include "engine/render/frame/shadow_map.h"

namespace engine {

/// Everything that does not move, merged by place and material, with the light and shadow that follow from it.
/// Add everything, optionally ShadeSurroundings, then Merge.
class StaticWorld {
public:
    struct Chunk {
        BakedModel model;
        int layer;
        ShadowCasting shadows;
    };

    /// Adds the renderer's model as it stands now. `material` and `paints` go over its own.
    void Add(const MeshRenderer& renderer, const AssetRef<Material>& material = {}, const Paints& paints = {});
    void Add(const PlacedPiece& piece, int layer, ShadowCasting shadows);
    void ShadeSurroundings(const std::vector<Lamp>& lamps);
    void Merge();

    const std::vector<Chunk>& Chunks() const { return chunks_; }
    /// Empty when nothing casts a shadow.
    const Bounds& CasterBounds() const { return casterBounds_; }
    /// The large convex solids, which hide what stands behind them.
    const std::vector<Occluder>& Occluders() const { return occluders_; }
    /// None unless the surroundings were shaded.
    const LightGrid* Grid() const { return grid_ ? &*grid_ : nullptr; }

    /// Drawn again when the sun turns or the settings change.
    ShadowMap shadowMap;
    /// How many frames have shown it with the warm-up, which has the programs that play in it will need compiled.
    int warmUpFrames = 0;

private:
    /// Layer, shadows, and the cell of the ground plan.
    using Key = std::tuple<int, ShadowCasting, int, int>;

    std::map<Key, std::vector<PlacedPiece>> pending_;
    std::vector<Chunk> chunks_;
    std::vector<Occluder> occluders_;
    Bounds casterBounds_ = kNoBounds;
    std::optional<LightGrid> grid_;
};

}  // namespace engine
