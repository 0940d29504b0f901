#include "engine/render/frame/buried_faces.h"

#include <unordered_map>

namespace engine {
namespace {

/// How far a corner may lie outside a piece and still count as inside, in metres.
constexpr float kTolerance = 1e-3f;
constexpr float kCellMetres = 2;
/// Pieces over more cells than this are looked up by every piece.
constexpr int kMostCells = 4096;

/// Positions in a piece's world, and the outward normal of each triangle.
struct Surface {
    std::vector<Vector3> corners;
    std::vector<Vector3> normals;
};

Surface SurfaceOf(const PlacedPiece& placed, const Model::Piece& piece) {
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placed.pose)));
    Surface surface;
    for (const Model::Vertex& vertex : piece.vertices)
        surface.corners.emplace_back(placed.pose * Vector4(vertex.position, 1));
    for (std::size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
        const Vector3& a = surface.corners[piece.indices[i]];
        Vector3 normal = Cross(surface.corners[piece.indices[i + 1]] - a, surface.corners[piece.indices[i + 2]] - a);
        if (Length(normal) > 0) normal = Normalized(normal);
        // The corners' own normals say which side is outside, whichever way a mirror turned the triangle.
        if (Dot(normal, forNormals * piece.vertices[piece.indices[i]].normal) < 0) normal = -normal;
        surface.normals.push_back(normal);
    }
    return surface;
}

/// Whether every edge of the triangles is also an edge of another, run the other way.
bool IsClosed(const Surface& surface, const std::vector<std::uint32_t>& indices) {
    using Point = std::array<std::int64_t, 3>;
    constexpr float kGrid = 1e4f;
    const auto point = [&](std::uint32_t index) {
        const glm::dvec3 at = glm::round(glm::dvec3(surface.corners[index]) * static_cast<double>(kGrid));
        return Point{static_cast<std::int64_t>(at.x), static_cast<std::int64_t>(at.y), static_cast<std::int64_t>(at.z)};
    };
    std::vector<std::pair<Point, Point>> edges;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner)
            edges.emplace_back(point(indices[i + corner]), point(indices[i + (corner + 1) % 3]));
    }
    std::ranges::sort(edges);
    return std::ranges::all_of(
        edges, [&](const auto& edge) { return std::ranges::binary_search(edges, std::pair(edge.second, edge.first)); });
}

/// The outward planes of a closed convex piece, `xyz` its normal and `w` its offset; none when it is open or hollow.
std::vector<Vector4> PlanesOf(const PlacedPiece& placed, const Model::Piece& piece) {
    const Surface surface = SurfaceOf(placed, piece);
    if (piece.indices.size() < 12 || !IsClosed(surface, piece.indices)) return {};
    std::vector<Vector4> planes;
    for (std::size_t i = 0; i < surface.normals.size(); ++i) {
        const Vector3& normal = surface.normals[i];
        const float offset = Dot(normal, surface.corners[piece.indices[3 * i]]);
        const bool known = std::ranges::any_of(planes, [&](const Vector4& plane) {
            return Dot(Vector3(plane), normal) > 0.9999f && std::abs(plane.w - offset) < kTolerance;
        });
        if (!known && Length(normal) > 0) planes.emplace_back(normal, offset);
    }
    for (const Vector3& corner : surface.corners) {
        for (const Vector4& plane : planes) {
            if (Dot(Vector3(plane), corner) > plane.w + kTolerance) return {};
        }
    }
    return planes;
}

/// Whether the triangle lies inside the planes, and against any of them only facing inwards.
bool IsBuried(const std::array<Vector3, 3>& triangle, const Vector3& normal, const std::vector<Vector4>& planes) {
    for (const Vector4& plane : planes) {
        bool against = true;
        for (const Vector3& corner : triangle) {
            const float height = Dot(Vector3(plane), corner) - plane.w;
            if (height > kTolerance) return false;
            against = against && height > -kTolerance;
        }
        // A face on the outside of another that looks the same way is the one that shows.
        if (against && Dot(normal, Vector3(plane)) > 0) return false;
    }
    return true;
}

/// The triangles of the piece that none of `covers` bury, or null when that is all of them.
std::shared_ptr<const std::vector<std::uint32_t>> Shown(const PlacedPiece& placed, const Model::Piece& piece,
                                                        const std::vector<const std::vector<Vector4>*>& covers) {
    const Surface surface = SurfaceOf(placed, piece);
    std::vector<std::uint32_t> shown;
    for (std::size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
        const std::array<Vector3, 3> triangle{surface.corners[piece.indices[i]], surface.corners[piece.indices[i + 1]],
                                              surface.corners[piece.indices[i + 2]]};
        const bool buried = std::ranges::any_of(
            covers, [&](const auto* planes) { return IsBuried(triangle, surface.normals[i / 3], *planes); });
        if (!buried) shown.insert(shown.end(), &piece.indices[i], &piece.indices[i] + 3);
    }
    if (shown.size() == piece.indices.size()) return nullptr;
    return std::make_shared<const std::vector<std::uint32_t>>(std::move(shown));
}

/// Calls `visit` with each cell of the ground plan that the bounds cover, unless they cover too many.
template <class Visit>
bool ForEachCell(const Bounds& bounds, Visit visit) {
    const glm::ivec2 from(glm::floor(Vector2(bounds.min.x, bounds.min.z) / kCellMetres));
    const glm::ivec2 to(glm::floor(Vector2(bounds.max.x, bounds.max.z) / kCellMetres));
    if ((to.x - from.x + 1) * (to.y - from.y + 1) > kMostCells) return false;
    for (int x = from.x; x <= to.x; ++x) {
        for (int z = from.y; z <= to.y; ++z)
            visit((static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z));
    }
    return true;
}

}  // namespace

void HideBuriedFaces(const std::vector<Burial>& pieces) {
    // A cover buries what lies inside both its full and its coarse cut, as either may be drawn beside the other.
    std::vector<std::vector<Vector4>> planes(pieces.size());
    std::vector<Bounds> bounds;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> cells;
    std::vector<std::size_t> everywhere;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PlacedPiece& placed = *pieces[i].placed;
        bounds.push_back(placed.WorldBounds());
        if (!pieces[i].covers) continue;
        planes[i] = PlanesOf(placed, *placed.piece);
        if (placed.coarse && !planes[i].empty()) {
            const std::vector<Vector4> coarse = PlanesOf(placed, *placed.coarse);
            if (coarse.empty()) planes[i].clear();
            planes[i].insert(planes[i].end(), coarse.begin(), coarse.end());
        }
        if (planes[i].empty()) continue;
        if (!ForEachCell(bounds[i], [&](std::int64_t cell) { cells[cell].push_back(i); })) everywhere.push_back(i);
    }

    std::vector<const std::vector<Vector4>*> covers;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Bounds near{bounds[i].min - kTolerance, bounds[i].max + kTolerance};
        covers.clear();
        const auto consider = [&](std::size_t other) {
            if (other != i && pieces[other].group == pieces[i].group && near.Intersects(bounds[other]) &&
                std::ranges::find(covers, &planes[other]) == covers.end())
                covers.push_back(&planes[other]);
        };
        std::ranges::for_each(everywhere, consider);
        ForEachCell(bounds[i], [&](std::int64_t cell) {
            if (const auto found = cells.find(cell); found != cells.end())
                std::ranges::for_each(found->second, consider);
        });
        if (covers.empty()) continue;
        PlacedPiece& placed = *pieces[i].placed;
        placed.shown = Shown(placed, *placed.piece, covers);
        if (placed.coarse) placed.coarseShown = Shown(placed, *placed.coarse, covers);
    }
}

std::vector<Vector4> ConvexPlanes(const PlacedPiece& placed) {
    return PlanesOf(placed, *placed.piece);
}

}  // namespace engine
