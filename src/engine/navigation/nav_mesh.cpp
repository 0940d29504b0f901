/*
 * Answers path and position queries against the active mesh data. Each query fetches that data
 * anew and looks for its input points on the mesh first, so with no mesh or no place found the
 * answer is empty or an Invalid path.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_mesh_data.h"

namespace engine {

using navigation::NavMeshData;

float NavMeshPath::Length() const {
    float length = 0.0f;
    for (int i = 1; i < corners.Count(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

bool NavMesh::Exists() {
    return NavMeshData::Active() != nullptr;
}

std::optional<Vector3> NavMesh::SamplePosition(const Vector3& point, float maxDistance) {
    const auto mesh = NavMeshData::Active();
    if (!mesh) return std::nullopt;
    // The search looks at every polygon in reach, so it starts small.
    constexpr float FirstReach = 2.0f, Growth = 4.0f, LongestReach = 2048.0f;
    maxDistance = std::min(maxDistance, LongestReach);
    for (float reach = std::min(FirstReach, maxDistance);; reach = std::min(reach * Growth, maxDistance)) {
        const auto place = mesh->Nearest(point, Vector3(reach));
        // A place farther off than `reach` does not count yet, as a nearer one may lie just
        // outside the searched extent; a wider pass tries again. With a maxDistance of 10 the
        // passes are 2, 8 and 10.
        if (place && Distance(place->position, point) <= reach) return place->position;
        if (!(reach < maxDistance)) return std::nullopt;
    }
}

NavMeshPath NavMesh::CalculatePath(const Vector3& from, const Vector3& to) {
    const auto mesh = NavMeshData::Active();
    if (!mesh) return {};
    const auto start = mesh->Locate(from), end = mesh->Locate(to);
    if (!start || !end) return {};
    const navigation::Route route = mesh->FindRoute(*start, *end);
    // A partial route stops short of the goal, so the corners run to route.end and not to `to`.
    return {route.complete ? PathStatus::Complete : PathStatus::Partial,
            mesh->Corners(start->position, route.end, route.polygons)};
}

std::optional<Vector3> NavMesh::Raycast(const Vector3& from, const Vector3& to) {
    const auto mesh = NavMeshData::Active();
    const auto start = mesh ? mesh->Locate(from) : std::nullopt;
    if (!start) return std::nullopt;
    dtRaycastHit hit{};
    mesh->Query()->raycast(start->polygon, &start->position.x, &to.x, mesh->Filter(), 0, &hit);
    // Detour gives a t above 1 when no wall is hit. The point is taken from the straight line, so
    // its height need not match the mesh.
    return hit.t <= 1.0f ? std::optional(Lerp(start->position, to, hit.t)) : std::nullopt;
}

}  // namespace engine
