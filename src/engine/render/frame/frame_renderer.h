#pragma once

#include <list>

#include "engine/render/draw_list.h"
#include "engine/render/frame/photographer.h"
#include "engine/render/frame/post_effects.h"

namespace engine {

/// Builds and submits whole frames: pictures, shadows, cameras, post effects, interface. It needs an open device.
class FrameRenderer {
public:
    explicit FrameRenderer(const StockPixels& pixels) : workshop_(pixels), drawer_(workshop_), post_(workshop_) {}

    void Draw(const GraphicsSettings& settings, const DetailLevel& detail);
    AssetRef<Texture> Capture(const GraphicsSettings& settings, const DetailLevel& detail);
    AssetRef<Texture> Capture(const Texture& texture);
    Graphics::FrameStatistics LastFrame() const;

private:
    void Build(const GraphicsSettings& settings, const DetailLevel& detail);
    void TakePicture(const Texture* texture);
    void TakePictures();
    void AddCamerasWithTargets();
    /// Returns the draw that puts the scene on the screen, unless it went there directly.
    std::optional<gpu::Draw> AddScreenCameras(const Camera& base, GraphicsSettings settings, const DetailLevel& detail);
    void AddDrawList(gpu::Pass& pass, const DrawList& list, const Viewpoint* view);
    void TakeWarmUpPicture();
    void ShowWarmUpPictures(gpu::Pass& pass);

    Workshop workshop_;
    SceneDrawer drawer_;
    PostEffects post_;
    Stage stage_;
    std::list<Photographer> photographers_;
    std::vector<const Camera*> cameras_;
    std::vector<Viewpoint> views_;
    AssetRef<Texture> warmUpPicture_;
};

}  // namespace engine
