#pragma once

#include "game/prelude.h"

namespace engine {
class Camera;
}

/// Tells the game manager, shortly after it is enabled, that its camera renders the scene.
class kx_CameraIdentity : public engine::Component {
public:
    static void Describe(engine::Type<kx_CameraIdentity>& type);

    /// Taken from this object when not set.
    Ref<engine::Camera> m_Camera;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Announce();
};
