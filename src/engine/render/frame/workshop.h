#pragma once

#include "engine/render/gpu/device.h"

namespace engine {

/// The pixels of the generated images. They need no device, so they are made while it starts.
struct StockPixels {
    std::vector<glm::u8vec4> surfaces, effects, clouds;

    static StockPixels Generate();
};

/// What the passes of a frame are built with: the frame itself, a mesh for what changes every frame, and the stock
/// meshes and images.
class Workshop {
public:
    /// Effect shapes lie in a square of this many cells a side, each with a margin of this share of the cell.
    static constexpr int kEffectCells = 4;
    static constexpr float kEffectMargin = 0.0625f;

    explicit Workshop(const StockPixels& pixels);

    gpu::Frame frame;
    /// Filled anew for each frame, and drawn through `streamMesh`.
    gpu::Geometry stream;
    gpu::Mesh streamMesh;

    gpu::Image surfaces, effects, clouds;
    /// Stand-ins for a missing picture, shadow map and light grid.
    gpu::Image white, black, noShadows, openSky;
    /// Tiny clear pictures whose sides are each a power of two or not, in every pairing. The rasteriser compiles a
    /// program apart for each pairing of the pictures that it reads.
    std::array<gpu::Image, 4> proportions;

    /// Covers the whole target of a pass that has no projection; texture coordinates start at the bottom left.
    gpu::Draw FullTarget(gpu::Program program, const gpu::Image* picture = nullptr) const;
    /// A cube round the eye that is behind everything.
    gpu::Draw SkyBox() const;
    /// Draws the indices added to the stream since it had `firstIndex` of them.
    gpu::Draw Streamed(gpu::Program program, std::uint32_t firstIndex) const;

    void Begin();
    /// Uploads the stream and returns the frame.
    const gpu::Frame& End();

private:
    gpu::Mesh stockMesh_;
};

}  // namespace engine
