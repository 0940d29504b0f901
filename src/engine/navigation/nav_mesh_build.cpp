/*
 * Turns level triangles into a Detour mesh of square tiles by way of Recast. NavMeshData::Build
 * finds the covered bounds, fixes the cell size and the tile grid, and runs a fresh TileBuilder
 * for each tile over one shared configuration whose bounds it moves along. A TileBuilder
 * rasterises triangles into floors, cuts away what lies inside boxes or past the limits, outlines
 * the rest as polygons and adds them to the mesh. Its stages must keep that order, as each reads
 * what the one before left. A tile that fails a stage is left out while the others go on.
 */
#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/nav_mesh_data.h"

namespace engine::navigation {
namespace {

constexpr int TileCells = 128;
/// A larger level gets coarser cells, which bounds the time that a build takes.
constexpr float MaxCellsAcross = 1536.0f;
constexpr float CellHeight = 0.1f;
/// A polygon's id has this many bits for its tile and its index in it.
constexpr int PolygonIdBits = 22;
constexpr int SearchNodes = 4096;
constexpr unsigned short WalkFlag = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Turns world units into cells. The cell size is the largest of three values: with a setting of
// 0.15, a level 300 across needs 300 / 1536 = 0.195, which wins over both 0.15 and the lower bound
// of 0.05.
rcConfig ConfigFor(const NavMeshSettings& settings, float levelSize) {
    rcConfig config{};
    config.cs = std::max({settings.cellSize, levelSize / MaxCellsAcross, 0.05f});
    config.ch = CellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::round(settings.stepHeight / config.ch));
    // The small deduction keeps a quotient that float error puts just above 2 from becoming 3
    // cells.
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs - 0.01f));
    config.maxEdgeLen = 60;
    config.maxSimplificationError = 1.1f;
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 3.0f;
    config.detailSampleMaxError = config.ch;
    config.tileSize = TileCells;
    // Each tile also sees this much of its neighbours, so that erosion and regions at its edge
    // agree with those next door. A radius of 2 cells gives a border of 5 and a grid of 138.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.height = TileCells + 2 * config.borderSize;
    return config;
}

/// Builds the square of the mesh whose bounds, border included, are in the configuration.
class TileBuilder {
public:
    TileBuilder(const Geometry& geometry, const rcConfig& config) : geometry_(geometry), config_(config) {}

    /// False when nothing in the tile can be walked on.
    bool AddTo(dtNavMesh& mesh, int x, int z) { return Rasterize() && Outline() && Store(mesh, x, z); }

private:
    bool Reaches(const Vector3& low, const Vector3& high) const {
        return low.x <= config_.bmax[0] && high.x >= config_.bmin[0] && low.z <= config_.bmax[2] &&
               high.z >= config_.bmin[2];
    }

    bool Rasterize() {
        const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
        if (!rcCreateHeightfield(&context_, *field, config_.width, config_.height, config_.bmin, config_.bmax,
                                 config_.cs, config_.ch)) {
            return false;
        }
        const float walkableUp = std::cos(glm::radians(config_.walkableSlopeAngle));
        for (size_t i = 0; i + 2 < geometry_.corners.size(); i += 3) {
            const Vector3 &a = geometry_.corners[i], &b = geometry_.corners[i + 1], &c = geometry_.corners[i + 2];
            if (!Reaches(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)))) continue;
            const Vector3 area = glm::cross(b - a, c - a);
            // Scaling the cosine by the length saves a division, and a triangle without area gives
            // 0 > 0, which is not walkable. Corners must run counter-clockwise seen from above,
            // since a face that points down has a negative y.
            const bool walkable = area.y > walkableUp * glm::length(area);
            // Only coinciding surfaces share their walkability: a kerb must not make a steep face walkable.
            rcRasterizeTriangle(&context_, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *field, 1);
        }
        // Makes a low obstacle on a walkable floor walkable too. It must run before the ledge
        // filter, or it could bring back spans which that one has ruled out.
        rcFilterLowHangingWalkableObstacles(&context_, config_.walkableClimb, *field);
        // This compares the cells on either side of a cell, which on stairs are two steps apart.
        rcFilterLedgeSpans(&context_, config_.walkableHeight, 2 * config_.walkableClimb, *field);
        rcFilterWalkableLowHeightSpans(&context_, config_.walkableHeight, *field);
        if (!rcBuildCompactHeightfield(&context_, config_.walkableHeight, config_.walkableClimb, *field, *floors_)) {
            return false;
        }
        for (const physics::Solid& box : geometry_.boxes) RemoveFloorInside(box);
        RemoveFloorOutside(geometry_.limits);
        // The count was taken before the cuts above, which change areas and remove no spans. A
        // tile that lost its whole floor still passes here and ends in Outline, for want of
        // contours.
        return floors_->spanCount > 0;
    }

    // Tiles are whole, so the last one usually runs past the limit: with tiles of 25.6 and a limit
    // 40 from the origin, the second reaches 51.2 and is blanked from 40 on. The low side needs no
    // cut, as the grid starts no lower than the limit, and an infinite limit fails the comparison.
    void RemoveFloorOutside(const Bounds& limits) {
        const Vector3 low = glm::make_vec3(config_.bmin), high = glm::make_vec3(config_.bmax);
        for (const int axis : {0, 2}) {
            Vector3 beyond = low;
            beyond[axis] = limits.max[axis];
            if (beyond[axis] < high[axis]) rcMarkBoxArea(&context_, &beyond.x, &high.x, RC_NULL_AREA, *floors_);
        }
    }

    /// Only surfaces are rasterised, which leaves a floor inside every tall block.
    void RemoveFloorInside(const physics::Solid& box) {
        const Vector3 reach =
            glm::abs(box.axes[0]) * box.b.x + glm::abs(box.axes[1]) * box.b.y + glm::abs(box.axes[2]) * box.b.z;
        const float headHeight = static_cast<float>(config_.walkableHeight) * config_.ch;
        // A box lower than an agent has no room inside for a floor with enough headroom.
        if (2.0f * reach.y < headHeight || !Reaches(box.a - reach, box.a + reach)) return;
        const Vector3 origin = glm::make_vec3(config_.bmin);
        const glm::ivec3 first = glm::max(glm::ivec3((box.a - reach - origin) / config_.cs), 0);
        const glm::ivec3 last = glm::min(glm::ivec3((box.a + reach - origin) / config_.cs), config_.width - 1);
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const rcCompactCell& cell = floors_->cells[x + z * floors_->width];
                for (int i = cell.index; i < cell.index + cell.count; ++i) {
                    // Testing at half the body's height tells the floor under a box from its top.
                    // With a headroom of 1.8 and a box from 0 to 3, the floor at 0 is tested at
                    // 0.9 and goes, while the top is tested at 3.9 and stays.
                    const Vector3 waist =
                        origin + Vector3((x + 0.5f) * config_.cs, floors_->spans[i].y * config_.ch + headHeight * 0.5f,
                                         (z + 0.5f) * config_.cs);
                    // A vector times a matrix gives its dot product with each axis, hence the
                    // offset in the box's own frame.
                    const Vector3 local = glm::abs((waist - box.a) * box.axes);
                    if (glm::all(glm::lessThan(local, box.b))) floors_->areas[i] = RC_NULL_AREA;
                }
            }
        }
    }

    // Erosion comes first and after the boxes are cut out, so that the agent's centre can follow a
    // polygon's edge while its body stays clear of walls and boxes alike. The chain stops at the
    // first step that fails.
    bool Outline() {
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        return rcErodeWalkableArea(&context_, config_.walkableRadius, *floors_) &&
               rcBuildDistanceField(&context_, *floors_) &&
               rcBuildRegions(&context_, *floors_, config_.borderSize, config_.minRegionArea,
                              config_.mergeRegionArea) &&
               rcBuildContours(&context_, *floors_, config_.maxSimplificationError, config_.maxEdgeLen, *contours) &&
               contours->nconts > 0 && rcBuildPolyMesh(&context_, *contours, config_.maxVertsPerPoly, *polygons_) &&
               rcBuildPolyMeshDetail(&context_, *polygons_, *floors_, config_.detailSampleDist,
                                     config_.detailSampleMaxError, *detail_);
    }

    bool Store(dtNavMesh& mesh, int x, int z) {
        // Recast leaves the flags for the caller to fill, and the query filter rejects a polygon
        // that has none set.
        std::fill_n(polygons_->flags, polygons_->npolys, WalkFlag);
        dtNavMeshCreateParams tile{};
        tile.verts = polygons_->verts;
        tile.vertCount = polygons_->nverts;
        tile.polys = polygons_->polys;
        tile.polyAreas = polygons_->areas;
        tile.polyFlags = polygons_->flags;
        tile.polyCount = polygons_->npolys;
        tile.nvp = polygons_->nvp;
        tile.detailMeshes = detail_->meshes;
        tile.detailVerts = detail_->verts;
        tile.detailVertsCount = detail_->nverts;
        tile.detailTris = detail_->tris;
        tile.detailTriCount = detail_->ntris;
        tile.walkableHeight = static_cast<float>(config_.walkableHeight) * config_.ch;
        tile.walkableRadius = static_cast<float>(config_.walkableRadius) * config_.cs;
        tile.walkableClimb = static_cast<float>(config_.walkableClimb) * config_.ch;
        tile.tileX = x;
        tile.tileY = z;
        // These bounds are the tile's without its border, unlike those in the configuration.
        rcVcopy(tile.bmin, polygons_->bmin);
        rcVcopy(tile.bmax, polygons_->bmax);
        tile.cs = config_.cs;
        tile.ch = config_.ch;
        tile.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&tile, &data, &size)) return false;
        // With this flag the mesh owns the data once the tile is added; until then it has to be
        // freed here.
        if (dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
        dtFree(data);
        return false;
    }

    const Geometry& geometry_;
    const rcConfig& config_;
    rcContext context_{false};
    Owned<rcCompactHeightfield> floors_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::shared_ptr<NavMeshData> NavMeshData::Build(const Geometry& geometry, const NavMeshSettings& settings) {
    if (geometry.corners.empty()) return nullptr;
    Vector3 low = geometry.corners.front(), high = low;
    for (const Vector3& corner : geometry.corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    low = glm::max(low, geometry.limits.min);
    high = glm::min(high, geometry.limits.max);
    if (!glm::all(glm::lessThanEqual(low, high))) return nullptr;
    // Heights are rounded up to whole cells. Starting just above a whole one keeps floors at round heights in place.
    low.y = (std::floor(low.y / CellHeight) - 0.99f) * CellHeight;
    high.y += settings.agentHeight;

    rcConfig config = ConfigFor(settings, std::max(high.x - low.x, high.z - low.z));
    const float tileSize = TileCells * config.cs, border = static_cast<float>(config.borderSize) * config.cs;
    // One more than the whole tiles that fit, so the far edge is covered too: 60 by 30 with tiles
    // of 25.6 makes 3 by 2.
    const glm::ivec3 tiles = glm::ivec3((high - low) / tileSize) + 1;

    dtNavMeshParams layout{};
    rcVcopy(layout.orig, &low.x);
    layout.tileWidth = layout.tileHeight = tileSize;
    // The tile count is rounded up to a power of two so that tile and polygon share the id bits
    // exactly: 6 tiles become 8, which leaves 4194304 / 8 = 524288 polygons for each. Detour needs
    // the remaining 10 bits of a 32-bit id for its salt.
    layout.maxTiles = static_cast<int>(std::bit_ceil(static_cast<unsigned>(tiles.x * tiles.z)));
    layout.maxPolys = (1 << PolygonIdBits) / layout.maxTiles;
    auto data = std::make_shared<NavMeshData>();
    if (dtStatusFailed(data->mesh_->init(&layout))) return nullptr;

    bool walkable = false;
    for (int z = 0; z < tiles.z; ++z) {
        for (int x = 0; x < tiles.x; ++x) {
            const Vector3 from = low + Vector3(x * tileSize - border, 0.0f, z * tileSize - border);
            const Vector3 to(from.x + tileSize + 2.0f * border, high.y, from.z + tileSize + 2.0f * border);
            rcVcopy(config.bmin, &from.x);
            rcVcopy(config.bmax, &to.x);
            // The compound assignment runs AddTo for each tile; a short-circuiting "or" would stop
            // building after the first success.
            walkable |= TileBuilder(geometry, config).AddTo(*data->mesh_, x, z);
        }
    }
    return walkable && dtStatusSucceed(data->query_->init(data->mesh_.get(), SearchNodes)) ? data : nullptr;
}

}  // namespace engine::navigation
