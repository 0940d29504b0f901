/*
 * Creates a texture's GPU image on first use, keeps it in the texture and renews it when it no
 * longer fits. Use does that work, and both TakePending and Bind go through it. A texture without
 * pixels is drawn into instead of uploaded.
 */
#include "engine/render/frame/texture_cache.h"

namespace engine {

struct Texture::Loaded {
    gpu::Image image;
    std::optional<int> version = {};
    bool pictureTaken = false;
};

gpu::Sampled TextureCache::Use(const Texture& texture) {
    const gpu::ImageKind kind = IsDrawnInto(texture) ? gpu::ImageKind::ColorAndDepthTarget
                                : texture.mipmaps    ? gpu::ImageKind::Mipmapped
                                                     : gpu::ImageKind::Flat;
    // A reference, so that the reset below stores the new image in the texture itself.
    std::shared_ptr<Texture::Loaded>& loaded = texture.loaded_;
    // An image is made anew when there is none, when its device has gone, or when the kind or size
    // has changed. The new record has no version, so the pixels are uploaded again below.
    if (!loaded || !loaded->image.IsAlive() || loaded->image.Kind() != kind ||
        loaded->image.Size() != glm::ivec2(texture.Size())) {
        loaded.reset(new Texture::Loaded{{kind, texture.Width(), texture.Height()}});
    }
    if (!IsDrawnInto(texture) && loaded->version != texture.version_) {
        loaded->image.Upload({reinterpret_cast<const glm::u8vec4*>(texture.pixels_.data()), texture.pixels_.size()});
        loaded->version = texture.version_;
    }
    return {.image = &loaded->image, .repeat = texture.repeat, .nearest = !texture.smooth, .trilinear = true};
}

const Picture* TextureCache::TakePending(const Texture& texture) {
    if (!texture.picture_) return nullptr;
    // Use must come first, since it makes the `loaded_` that the next line reads. If it replaces
    // the image, `pictureTaken` starts at false again and the picture is handed out once more.
    Use(texture);
    return std::exchange(texture.loaded_->pictureTaken, true) ? nullptr : texture.picture_.get();
}

void TextureCache::Bind(gpu::Draw& draw, const Texture& texture) {
    draw.images[gpu::Draw::Picture] = Use(texture);
    if (!IsDrawnInto(texture)) return;
    // Flips the picture upside down: 1 - (v * scale + offset) equals v * -scale + (1 - offset). A
    // scale of 2 and an offset of 0.25 become -2 and 0.75.
    draw.constants.uvScale.y = -draw.constants.uvScale.y;
    draw.constants.uvOffset.y = 1 - draw.constants.uvOffset.y;
}

}  // namespace engine
