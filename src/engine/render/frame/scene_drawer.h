#pragma once

#include "engine/render/frame/occlusion.h"
#include "engine/render/frame/shadow_map.h"
#include "engine/render/frame/stage.h"
#include "engine/render/frame/workshop.h"
#include "engine/render/graphics.h"

namespace engine {

/// What a quality level means beyond its preset.
struct DetailLevel {
    /// Shapes that would cover fewer pixels across are left out.
    float smallestPixels = 0;
    /// A taller screen gets an enlarged 3D picture.
    float mostLines = Infinity;
    /// Where a pixel is larger than this many metres of a model, its coarse version is drawn.
    float coarsePixelMetres = Infinity;
};

/// Adds the passes that show a stage to the frame: first its shadows, then any number of views.
class SceneDrawer {
public:
    explicit SceneDrawer(Workshop& workshop) : workshop_(workshop) {}

    /// The layers that only a weapon camera shows. They neither cast shadows nor take those of moving things.
    LayerMask overlayLayers;

    void Begin(const Stage& stage, const GraphicsSettings& settings, const DetailLevel& detail);
    /// Moving things cast shadows only near `viewer`.
    void AddShadows(const Viewpoint* viewer);
    /// `first` says that nothing has drawn on the target in this frame. With `cullHidden`, what the still world's large
    /// solids hide is left out.
    gpu::Pass& AddView(const Viewpoint& view, const gpu::Image* target, glm::ivec2 size, bool first,
                       bool cullHidden = false);
    /// Draws each opaque point's distance ahead of the eye.
    void AddDepths(const Viewpoint& view, const gpu::Image& target, bool first);
    /// The first frames of a stage have the driver compile the programs that play will need, so that the first shot
    /// does not stutter. Each takes a share: the game's clock holds back during a frame that takes too long.
    static constexpr int kWarmUpFrames = 1 + std::tuple_size_v<decltype(Workshop::proportions)>;
    void WarmUp(gpu::Pass& pass, int frame) const;

private:
    struct Visible {
        const Stage::Item* item;
        float order;
    };
    struct Casters {
        bool fixed, moving;
    };

    void FindVisible(const Viewpoint& view);
    void AddCasters(const ShadowMap& map, Casters casters);
    void AddOpaqueDepths(gpu::Pass& pass, const Viewpoint& view, const Vector4& plane, float smallestPixels);
    void AddModels(gpu::Pass& pass, const Viewpoint& view, bool blended);
    void AddEffects(gpu::Pass& pass, const Viewpoint& view);
    gpu::PassConstants Constants(const Viewpoint& view) const;

    /// The geometry and pose of one part; no indices when it is too small to see.
    gpu::Draw Shape(const Stage::Item& item, const BakedModel::Part& part, const Viewpoint& view, float smallestPixels,
                    int lines);
    /// The version of the item's model that shows as much as the view can.
    const BakedModel& Detail(const Stage::Item& item, float pixelMetres) const;
    std::uint32_t Pose(const Stage::Item& item, const BakedModel& model);
    void Dress(gpu::Draw& draw, const Material& material, bool nearLamps) const;
    bool TakeLamps(gpu::Draw& draw, const Bounds& bounds, const Vector3& eye) const;

    Workshop& workshop_;
    const Stage* stage_ = nullptr;
    GraphicsSettings settings_;
    DetailLevel detail_;
    /// Whether the pass being added is a shadow map's.
    bool casting_ = false;
    ShadowType shadows_ = ShadowType::None;
    ShadowMap nearMap_;
    const ShadowMap* farShadows_ = nullptr;
    const ShadowMap* nearShadows_ = nullptr;
    bool nearShadowsComplete_ = false;
    std::vector<Visible> visible_;
    OcclusionPicture occlusion_;
    std::vector<std::pair<float, const Stage::Billboard*>> billboards_;
};

}  // namespace engine
