#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/geometry/solid.h"

namespace engine::navigation {

/// What a navigation mesh is built from, in world space.
struct Geometry {
    /// Three corners for each triangle.
    std::vector<Vector3> corners;
    /// The boxes among them, whose inside is no floor.
    std::vector<physics::Solid> boxes;
    /// Nothing outside is covered.
    Bounds limits{Vector3(-Infinity), Vector3(Infinity)};
};

/// A point on the mesh, with the polygon that holds it.
struct Place {
    dtPolyRef polygon = 0;
    Vector3 position{0.0f};
};

struct Route {
    std::vector<dtPolyRef> polygons;
    /// The destination, or the nearest point to it that can be reached.
    Vector3 end{0.0f};
    bool complete = false;
};

/// One built navigation mesh and its searches. Only this folder uses it.
class NavMeshData {
public:
    static constexpr int MaxRoutePolygons = 512;

    /// None when the geometry has nothing to walk on.
    static std::shared_ptr<NavMeshData> Build(const Geometry& geometry, const NavMeshSettings& settings);
    /// The mesh of the enabled surface, built now if it has not been yet.
    static std::shared_ptr<NavMeshData> Active();

    std::optional<Place> Nearest(const Vector3& point, const Vector3& reach) const;
    /// The place for a point that stands on the ground, hovers above it or lies some way off the mesh.
    std::optional<Place> Locate(const Vector3& point) const;
    Route FindRoute(const Place& from, const Place& to) const;
    /// The corners of the shortest line through the polygons, with both of its ends.
    std::vector<Vector3> Corners(const Vector3& from, const Vector3& to, std::span<const dtPolyRef> polygons) const;

    dtNavMeshQuery* Query() const { return query_.get(); }
    const dtQueryFilter* Filter() const { return &filter_; }

private:
    std::unique_ptr<dtNavMesh> mesh_ = std::make_unique<dtNavMesh>();
    std::unique_ptr<dtNavMeshQuery> query_ = std::make_unique<dtNavMeshQuery>();
    dtQueryFilter filter_;
};

}  // namespace engine::navigation
