/*
 * Looks up places and routes on a built mesh through the Detour query. A point becomes a Place by
 * Locate, two places become a corridor of polygons by FindRoute, and Corners pulls that corridor
 * tight into the line to walk.
 */
#include "engine/navigation/nav_mesh_data.h"

namespace engine::navigation {

std::optional<Place> NavMeshData::Nearest(const Vector3& point, const Vector3& reach) const {
    Place place;
    query_->findNearestPoly(&point.x, &reach.x, &filter_, &place.polygon, &place.position.x);
    return place.polygon != 0 ? std::optional(place) : std::nullopt;
}

std::optional<Place> NavMeshData::Locate(const Vector3& point) const {
    // The floor underfoot comes first, so that a point at chest height is not given to the storey above.
    constexpr Vector3 ToKnees{0.0f, -0.7f, 0.0f};
    // About the lowered point, this spans from 2.0 below the given point to 0.6 above it.
    constexpr Vector3 Underfoot{0.8f, 1.3f, 0.8f};
    constexpr Vector3 Around{8.0f, 10.0f, 8.0f};
    const auto place = Nearest(point + ToKnees, Underfoot);
    return place ? place : Nearest(point, Around);
}

Route NavMeshData::FindRoute(const Place& from, const Place& to) const {
    Route route{std::vector<dtPolyRef>(MaxRoutePolygons), to.position};
    int count = 0;
    query_->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter_, route.polygons.data(),
                     &count, MaxRoutePolygons - 1);
    // Without any path the route is the start's own polygon and position, and it stays incomplete.
    if (count == 0) return {{from.polygon}, from.position};
    route.polygons.resize(static_cast<size_t>(count));
    // A destination that is cut off, or lies past the polygon limit, leaves a path that ends in
    // another polygon; the end then moves to the closest point on that one.
    route.complete = route.polygons.back() == to.polygon;
    if (!route.complete) query_->closestPointOnPoly(route.polygons.back(), &to.position.x, &route.end.x, nullptr);
    return route;
}

std::vector<Vector3> NavMeshData::Corners(const Vector3& from, const Vector3& to,
                                          std::span<const dtPolyRef> polygons) const {
    std::vector<Vector3> corners(polygons.size() + 2);
    int count = 0;
    query_->findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &corners.front().x,
                             nullptr, nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(static_cast<size_t>(count));
    return corners;
}

}  // namespace engine::navigation
