/*
 * Keeps the enabled obstacles in a list held by a system, which each joins in OnEnable and leaves
 * in OnDisable.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include <vector>

namespace engine {
namespace {

class ObstacleSystem : public System {
public:
    std::vector<NavMeshObstacle*> obstacles;
};

}  // namespace

REGISTER_COMPONENT(NavMeshObstacle);

void NavMeshObstacle::Describe(Type<NavMeshObstacle>& type) {
    type.Field("radius", &NavMeshObstacle::radius).Field("baseOffset", &NavMeshObstacle::baseOffset);
}

// The span views the live list, so do not hold it while obstacles are enabled or disabled.
std::span<NavMeshObstacle* const> NavMeshObstacle::Enabled() {
    return SystemOf<ObstacleSystem>().obstacles;
}

void NavMeshObstacle::OnEnable() {
    SystemOf<ObstacleSystem>().obstacles.push_back(this);
}

void NavMeshObstacle::OnDisable() {
    std::erase(SystemOf<ObstacleSystem>().obstacles, this);
}

}  // namespace engine
