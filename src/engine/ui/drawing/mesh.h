#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/tree/place.h"

namespace engine::ui {

/// Where and how strongly something is painted.
struct Surface {
    Place place;
    /// Pixels.
    Rect clip;
    float opacity = 1.0f;
    /// Pixels for each unit of the canvas itself.
    float canvasScale = 1.0f;

    bool operator==(const Surface&) const = default;
};

/// The triangles of one graphic, in pixels, and what they were made for.
struct PaintedMesh {
    /// Neighbouring triangles with one texture. Their indices count from the run's first vertex.
    struct Run {
        DrawState state;
        std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };

    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;

    Surface surface;
    Color color, tint;
    int atlasGeneration = -1;

    void Clear();
    void AddPolygon(const AssetRef<Texture>& texture, std::span<const DrawVertex> corners);
    void AddToScreen() const;
    void AddToWorld(const Matrix4& pixelsToWorld, int layer) const;
};

}  // namespace engine::ui
