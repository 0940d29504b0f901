#pragma once

#include <span>

#include "engine/assets/type.h"

namespace engine {

/// Something that moves without an agent, such as a player, and that agents keep clear of as they keep clear of each
/// other.
class NavMeshObstacle : public Component {
public:
    static void Describe(Type<NavMeshObstacle>& type);

    /// The enabled ones of the world.
    static std::span<NavMeshObstacle* const> Enabled();

    float radius = 0.4f;
    /// How far the object's origin is above its feet.
    float baseOffset = 1.0f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
