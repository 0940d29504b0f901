/*
 * Collects convex polygons as indexed triangles, grouped into runs of one texture, and copies
 * those runs into a draw list. The mesh stays in pixels even when it is drawn in the world, so it
 * can be placed anew without repainting.
 */
#include "engine/ui/drawing/mesh.h"

namespace engine::ui {

void PaintedMesh::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

void PaintedMesh::AddPolygon(const AssetRef<Texture>& texture, std::span<const DrawVertex> corners) {
    if (corners.size() < 3) return;
    // Only the last run is extended, which keeps the painting order: textures A, B, A make three
    // runs.
    if (runs.empty() || runs.back().state.texture != texture) {
        runs.push_back({{.texture = texture}, vertices.size(), 0, indices.size(), 0});
    }
    Run& run = runs.back();
    const auto first = static_cast<std::uint32_t>(run.vertexCount);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3. It covers the right
    // area only if the polygon is convex.
    for (std::uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    run.vertexCount = vertices.size() - run.firstVertex;
    run.indexCount = indices.size() - run.firstIndex;
}

void PaintedMesh::AddToScreen() const {
    for (const Run& run : runs) {
        DrawList::OnScreen().Add(run.state, std::span(vertices).subspan(run.firstVertex, run.vertexCount),
                                 std::span(indices).subspan(run.firstIndex, run.indexCount));
    }
}

void PaintedMesh::AddToWorld(const Matrix4& pixelsToWorld, int layer) const {
    // Shared between calls to save allocations; each run overwrites it.
    static std::vector<DrawVertex> moved;
    for (const Run& run : runs) {
        moved.assign(vertices.begin() + run.firstVertex, vertices.begin() + run.firstVertex + run.vertexCount);
        for (DrawVertex& vertex : moved) vertex.position = pixelsToWorld * Vector4(vertex.position, 1.0f);
        DrawList::InWorld().Add({.texture = run.state.texture, .layer = layer}, moved,
                                std::span(indices).subspan(run.firstIndex, run.indexCount));
    }
}

}  // namespace engine::ui
