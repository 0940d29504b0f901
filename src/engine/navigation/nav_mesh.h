#pragma once

#include <optional>

#include "engine/base/enums.h"
#include "engine/base/list.h"
#include "engine/math/math.h"

namespace engine {

/// The walker that a navigation mesh is built for.
struct NavMeshSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.9f;
    float stepHeight = 0.4f;
    float maxSlope = 45.0f;
    float cellSize = 0.2f;
    /// Smaller islands, such as the tops of crates, are left out. In square metres.
    float minRegionArea = 4.0f;
};

/// Partial: the destination cannot be reached, and the path ends as near to it as it can.
NAMED_ENUM(PathStatus, Complete, Partial, Invalid);

struct NavMeshPath {
    PathStatus status = PathStatus::Invalid;
    /// From the start to the end, both included.
    List<Vector3> corners;

    float Length() const;
};

/// Queries of the mesh of the enabled NavMeshSurface. Without one they find nothing.
namespace NavMesh {

bool Exists();
/// The nearest point of the mesh within `maxDistance`.
std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance);
NavMeshPath CalculatePath(const Vector3& from, const Vector3& to);
/// Where a straight walk towards `to` meets an edge of the mesh; none when the way is free.
std::optional<Vector3> Raycast(const Vector3& from, const Vector3& to);

}  // namespace NavMesh
}  // namespace engine
