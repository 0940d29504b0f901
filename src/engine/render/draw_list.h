#pragma once

#include <span>

#include "engine/render/texture.h"

namespace engine {

struct DrawVertex {
    /// On the screen: pixels from the bottom left, and z is ignored. In the world: metres.
    Vector3 position;
    /// (0, 0) is the texture's top left.
    Vector2 uv;
    /// Multiplies the texture.
    Pixel color{255, 255, 255, 255};
};

/// What the triangles of one draw share.
struct DrawState {
    /// Empty: plain colour, which is much cheaper to fill.
    AssetRef<Texture> texture = {};
    /// In screen pixels. Ignored in the world.
    std::optional<Rect> clip = {};
    /// In the world: the layer that cameras see it on, and whether it shows through walls.
    int layer = 0;
    bool throughWalls = false;

    bool operator==(const DrawState&) const = default;
};

/// Flat, alpha-blended, two-sided triangles, drawn in the order they were added. Neighbours with the same state share
/// a draw. Whoever fills a list clears it; it is drawn as it stands in every frame.
class DrawList {
public:
    struct Batch {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Over everything, at the screen's full resolution.
    static DrawList& OnScreen();
    /// In the scene, after everything else of it.
    static DrawList& InWorld();
    /// Whether this frame will be drawn; if not, the lists need no filling.
    static bool IsWanted();

    void Clear();
    /// The indices count from the first of these vertices.
    void Add(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    /// The corners go round the quad.
    void AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners);
    /// An upright rectangle; `uv` is the part of the texture that it shows.
    void AddRect(const DrawState& state, const Rect& rect, const Color& color, const Rect& uv = {0, 0, 1, 1});

    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
