#pragma once

#include "engine/render/frame/scene_drawer.h"
#include "engine/render/frame/static_world.h"
#include "engine/render/picture.h"

namespace engine {

/// Adds the passes that take one picture to the frame, and holds what they draw. Keep it until the frame is submitted.
class Photographer {
public:
    Photographer(Workshop& workshop, const Picture& picture, const gpu::Image& target);

private:
    void AddSubject(const Picture& picture);
    void AddTemplate(const Object& object, const Picture& picture, const Paints& paints);
    Viewpoint Aim(const Picture& picture, float aspect) const;

    Stage stage_;
    StaticWorld world_;
    bool underSky_ = false;
    /// Twice the size, to be averaged down for smooth edges.
    gpu::Image large_;
};

}  // namespace engine
