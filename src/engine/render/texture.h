#pragma once

#include <span>

#include "engine/assets/type.h"

namespace engine {

struct Picture;

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    bool operator==(const Pixel&) const = default;
};

/// An image: pixels made by code or read from a file, the target of a camera, or a picture of a model or template
/// that is taken when it is first drawn. Rows run from the top, and (0, 0) is the top left texture coordinate.
/// Colours are as displayed and not multiplied by their alpha.
class Texture : public Asset {
public:
    static void Describe(Type<Texture>& type);

    Texture() = default;
    Texture(int width, int height, Pixel fill = {});
    /// From PNG or JPEG bytes; empty when they are neither or unreasonably large.
    static AssetRef<Texture> Decode(std::string_view bytes);
    /// For Camera::targetTexture.
    static AssetRef<Texture> RenderTarget(int width, int height);
    static AssetRef<Texture> FromPicture(Picture picture, int width, int height);

    bool repeat = false;
    /// False shows hard-edged pixels.
    bool smooth = true;
    /// Keeps the image calm when it is drawn much smaller. Set it before the first draw.
    bool mipmaps = false;

    int Width() const { return size_[0]; }
    int Height() const { return size_[1]; }
    Vector2 Size() const { return Vector2(Width(), Height()); }

    /// Empty for a render target or a picture.
    std::span<const Pixel> Pixels() const { return pixels_; }
    Pixel At(int x, int y) const;
    /// The pixels to change; the next frame shows the result.
    std::span<Pixel> Edit();
    /// Starts afresh at that size.
    void Reset(int width, int height, Pixel fill = {});
    std::string EncodePng() const;

    void OnLoaded() override;

private:
    friend class TextureCache;
    struct Loaded;

    std::array<int, 2> size_{256, 256};
    std::vector<Pixel> pixels_;
    std::string file_;
    Node pictureNode_;
    std::shared_ptr<Picture> picture_;
    int version_ = 0;
    mutable std::shared_ptr<Loaded> loaded_;
};

}  // namespace engine
