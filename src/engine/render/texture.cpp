/*
 * Fills textures from code, image files or pictures, and writes them out as PNG. Decode, the
 * constructor and Reset produce pixels, while RenderTarget and FromPicture set only a size and
 * leave the pixels empty. For a texture from content, Describe names the fields and OnLoaded then
 * turns the file or picture node into its final state. Reset and Edit raise the version to mark a
 * change.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>

#include "engine/base/options.h"
#include "engine/render/model.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr int kLargestSide = 8192;
// Matches the four bytes of Pixel, so decoded rows can be copied and encoded without conversion.
constexpr int kChannels = 4;

bool IsUsableSize(int width, int height) {
    return std::min(width, height) >= 1 && std::max(width, height) <= kLargestSide;
}

AssetRef<Texture> ReadImageFile(const std::string& name) {
    for (const std::filesystem::path& folder : Options().assetFolders) {
        std::ifstream file(folder / name, std::ios::binary);
        // The first folder in which the file opens decides; if it does not decode, later folders
        // are not tried.
        if (file) return Texture::Decode(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    return {};
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    // Clamping comes first because a float outside the byte's range must not be cast. Adding 0.5
    // rounds to the nearest: 0.5 gives 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Picture::Describe(Type<Picture>& type) {
    type.Field("model", &Picture::model)
        .Field("template", &Picture::templateName)
        .Field("material", &Picture::material)
        .Field("paints", &Picture::paints)
        .Field("rotation", &Picture::rotation)
        .Field("position", &Picture::position)
        .Field("fieldOfView", &Picture::fieldOfView)
        .Field("zoom", &Picture::zoom)
        .Field("silhouette", &Picture::silhouette)
        .Field("background", &Picture::background);
}

void Texture::Describe(Type<Texture>& type) {
    type.Field("size", &Texture::size_)
        .Field("file", &Texture::file_)
        .Field("picture", &Texture::pictureNode_)
        .Field("repeat", &Texture::repeat)
        .Field("smooth", &Texture::smooth)
        .Field("mipmaps", &Texture::mipmaps);
}

REGISTER_ASSET(Texture);

Texture::Texture(int width, int height, Pixel fill) {
    Reset(width, height, fill);
}

// A picture takes precedence over a file and keeps the size given in content, while a file
// replaces that size with its own. With neither, the texture has a size but no pixels.
void Texture::OnLoaded() {
    if (!IsUsableSize(Width(), Height())) throw std::runtime_error("a texture's sides are 1 to 8192 pixels");
    if (!pictureNode_.IsNull()) {
        picture_ = std::make_shared<Picture>(Read<Picture>(pictureNode_));
        if (!picture_->model && picture_->templateName.empty())
            pictureNode_.Fail("a picture needs a model or a template");
    } else if (!file_.empty()) {
        const AssetRef<Texture> image = ReadImageFile(file_);
        if (!image) throw std::runtime_error("'" + file_ + "' is no PNG or JPEG file under the assets");
        size_ = image->size_;
        pixels_ = std::move(image->pixels_);
    }
}

AssetRef<Texture> Texture::Decode(std::string_view bytes) {
    // The decoder knows more formats, which files from strangers have no business reaching.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return {};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // This reads only the header, so an oversized image is turned down before memory for its
    // pixels is taken.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels) || !IsUsableSize(width, height)) return {};
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &width, &height, &channels, kChannels), stbi_image_free);
    if (!decoded) return {};
    // The size has passed the check above, so Reset does not clamp it and the pixel buffer is
    // exactly as large as the decoded data.
    AssetRef<Texture> texture = MakeAsset<Texture>(width, height);
    std::memcpy(static_cast<void*>(texture->pixels_.data()), decoded.get(), texture->Pixels().size_bytes());
    return texture;
}

AssetRef<Texture> Texture::RenderTarget(int width, int height) {
    AssetRef<Texture> texture = MakeAsset<Texture>();
    texture->size_ = {ClampInt(width, 1, kLargestSide), ClampInt(height, 1, kLargestSide)};
    return texture;
}

AssetRef<Texture> Texture::FromPicture(Picture picture, int width, int height) {
    AssetRef<Texture> texture = RenderTarget(width, height);
    texture->picture_ = std::make_shared<Picture>(std::move(picture));
    return texture;
}

// Coordinates outside the image read the nearest edge pixel: At(-3, 5) is At(0, 5). Without
// pixels, as in a render target, this throws.
Pixel Texture::At(int x, int y) const {
    return pixels_.at(static_cast<std::size_t>(ClampInt(y, 0, Height() - 1)) * Width() + ClampInt(x, 0, Width() - 1));
}

// The version rises at the call, not at the write, so call this again for each round of changes. A
// later Reset can invalidate the span.
std::span<Pixel> Texture::Edit() {
    ++version_;
    return pixels_;
}

void Texture::Reset(int width, int height, Pixel fill) {
    size_ = {ClampInt(width, 1, kLargestSide), ClampInt(height, 1, kLargestSide)};
    pixels_.assign(static_cast<std::size_t>(Width()) * Height(), fill);
    // From here on the texture is plain pixels, even if it began as a picture.
    picture_.reset();
    ++version_;
}

std::string Texture::EncodePng() const {
    std::string png;
    if (pixels_.empty()) return png;
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // string through `target`.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &png, Width(), Height(), kChannels, pixels_.data(), Width() * kChannels);
    return png;
}

}  // namespace engine
