#pragma once

#include "engine/render/gpu/device.h"
#include "engine/render/texture.h"

namespace engine {

/// Keeps each texture's image on the GPU, inside the texture itself, and tells which pictures are still to be taken.
class TextureCache {
public:
    /// Uploads the texture if it is new or has changed.
    static gpu::Sampled Use(const Texture& texture);
    /// The picture to take into the texture's image, the first time this is asked; then none.
    static const Picture* TakePending(const Texture& texture);
    /// An image that was drawn into has its bottom row first and colours multiplied by alpha.
    static bool IsDrawnInto(const Texture& texture) { return texture.pixels_.empty(); }
    /// Makes the texture the picture of a draw, whose texture coordinates start at the top left.
    static void Bind(gpu::Draw& draw, const Texture& texture);
};

}  // namespace engine
