#pragma once

#include "engine/render/frame/scene_drawer.h"

namespace engine {

/// Takes the 3D picture to the screen when it is scaled or has effects, and owns the images in between.
class PostEffects {
public:
    explicit PostEffects(Workshop& workshop) : workshop_(workshop) {}

    /// Where to draw the scene; none when it can go straight to the screen.
    const gpu::Image* SceneTarget(const GraphicsSettings& settings, glm::ivec2 sceneSize, glm::ivec2 screenSize);
    /// Adds the passes that the effects need and returns the draw that shows the result. `views` are what was drawn.
    gpu::Draw Finish(const GraphicsSettings& settings, SceneDrawer& drawer, std::span<const Viewpoint> views,
                     bool pixelated);

private:
    const gpu::Image& AddOcclusion(const Viewpoint& view);
    const gpu::Image& AddBloom();
    void SetMotion(gpu::Draw& draw, const Viewpoint& view) const;

    Workshop& workshop_;
    std::unique_ptr<gpu::Image> scene_, depths_, occlusion_;
    std::array<std::unique_ptr<gpu::Image>, 4> bloom_;
    std::optional<Viewpoint> lastView_;
};

}  // namespace engine
