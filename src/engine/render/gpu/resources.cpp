/*
 * Turns CPU geometry and pixels into Filament buffers and textures, and destroys these with their
 * owners. Uploads give the driver a heap copy and a callback that frees it, so the caller's memory
 * may change as soon as Upload returns. Meshes and images compare their stored generation with the
 * backend's before destroying anything, because objects of a closed device must not be handed to a
 * later one. A mesh gets its buffers at its first upload with indices, an image its textures on
 * construction.
 */
#include <bit>
#include <cstdlib>
#include <cstring>

#include "engine/render/gpu/backend.h"

namespace engine::gpu {
namespace {

using filament::Texture;

/// The driver reads on its own thread, so it gets a copy, which it frees.
template <typename T>
void* Copy(std::span<const T> items) {
    return std::memcpy(std::malloc(items.size_bytes()), items.data(), items.size_bytes());
}

// Pairs with the malloc in Copy and AttributeBuffer; allocating there in another way would need
// another callback.
void Free(void* data, std::size_t, void*) {
    std::free(data);
}

template <typename T>
filament::backend::BufferDescriptor Buffer(const std::vector<T>& items) {
    return {Copy(std::span(items)), items.size() * sizeof(T), Free};
}

/// Each attribute lives in a buffer of its own. The rasteriser lays out interleaved attributes one way until their
/// vertex array has been set a few times, and another way after, and compiles each program's vertex stage again for
/// the second; with separate buffers both ways are one.
constexpr std::uint8_t kPosition = 0, kUv = 1, kColor = 2, kNormal = 3, kFinish = 4, kAttributeCount = 5;

filament::VertexBuffer* MakeVertexBuffer(std::size_t count) {
    using Type = filament::VertexBuffer::AttributeType;
    filament::VertexBuffer::Builder builder;
    builder.bufferCount(kAttributeCount).vertexCount(static_cast<std::uint32_t>(count));
    // Offset 0 and a stride of the member's own size describe tightly packed values, the layout
    // that AttributeBuffer writes.
    const auto add = [&](filament::VertexAttribute name, std::uint8_t buffer, Type type, std::size_t size) {
        builder.attribute(name, buffer, type, 0, static_cast<std::uint8_t>(size));
    };
    add(filament::POSITION, kPosition, Type::FLOAT3, sizeof(Vertex::position));
    add(filament::UV0, kUv, Type::FLOAT2, sizeof(Vertex::uv));
    add(filament::COLOR, kColor, Type::UBYTE4, sizeof(Vertex::color));
    add(filament::CUSTOM0, kNormal, Type::BYTE4, sizeof(Vertex::normal));
    add(filament::CUSTOM1, kFinish, Type::UBYTE4, sizeof(Vertex::finish));
    // Bytes reach the shader as fractions: a colour of 255 reads as 1, and so does a normal
    // component of 127, which undoes the scale in PackNormal.
    return builder.normalized(filament::COLOR)
        .normalized(filament::CUSTOM0)
        .normalized(filament::CUSTOM1)
        .build(*Backend());
}

/// One attribute of every vertex, in a copy for the driver.
template <auto Member>
filament::backend::BufferDescriptor AttributeBuffer(const std::vector<Vertex>& vertices) {
    using Value = std::remove_cvref_t<decltype(std::declval<Vertex>().*Member)>;
    auto* values = static_cast<Value*>(std::malloc(vertices.size() * sizeof(Value)));
    std::ranges::transform(vertices, values, [](const Vertex& vertex) { return vertex.*Member; });
    return {values, vertices.size() * sizeof(Value), Free};
}

/// Averages squares of four pixels, weighted by alpha so that see-through pixels lend no colour.
std::vector<glm::u8vec4> Halve(std::span<const glm::u8vec4> pixels, glm::ivec3 size) {
    const glm::ivec2 half = glm::max(glm::ivec2(size) / 2, 1);
    std::vector<glm::u8vec4> result;
    result.reserve(static_cast<std::size_t>(half.x) * half.y * size.z);
    for (int layer = 0; layer < size.z; ++layer) {
        for (int y = 0; y < half.y; ++y) {
            for (int x = 0; x < half.x; ++x) {
                glm::ivec3 color{0};
                int weights = 0;
                for (int i = 0; i < 4; ++i) {
                    // The clamp only matters for a side of 1, where both samples along it take the
                    // same pixel.
                    const glm::ivec2 from = glm::min(glm::ivec2(2 * x + i % 2, 2 * y + i / 2), glm::ivec2(size) - 1);
                    const glm::ivec4 pixel = pixels[(layer * size.y + from.y) * size.x + from.x];
                    // The added 1 keeps the divisor above zero when all four pixels are fully
                    // transparent; their colours then count equally.
                    color += glm::ivec3(pixel) * (pixel.a + 1);
                    weights += pixel.a + 1;
                }
                // Both divisions round to nearest. The weights are the alpha sum plus 4, so taking
                // off 2 leaves the sum plus half the divisor. One opaque pixel of red 200 among
                // three clear black ones gives weights of 259, red (51200 + 129) / 259 = 198 and
                // alpha 257 / 4 = 64.
                result.emplace_back((color + weights / 2) / weights, (weights - 2) / 4);
            }
        }
    }
    return result;
}

}  // namespace

Mesh::Mesh() : state_(std::make_unique<State>()) {}

Mesh::~Mesh() {
    if (!Backend() || state_->generation != BackendGeneration() || !state_->vertices) return;
    Backend()->destroy(state_->vertices);
    Backend()->destroy(state_->indices);
}

void Mesh::Upload(const Geometry& geometry) {
    // Without indices the buffers keep their earlier contents, or stay unmade.
    if (geometry.indices.empty()) return;
    filament::Engine& backend = *Backend();
    State& state = *state_;
    // One buffer being too small replaces both. A first upload of 100 vertices gets exactly that
    // room; a later one of 150 allocates 300, and uploads up to that size then reuse the buffers
    // if their indices fit too.
    if (!state.vertices || state.vertices->getVertexCount() < geometry.vertices.size() ||
        state.indices->getIndexCount() < geometry.indices.size()) {
        // A mesh that had to grow once will again.
        const std::size_t room = state.vertices ? 2 : 1;
        if (state.vertices) {
            backend.destroy(state.vertices);
            backend.destroy(state.indices);
        }
        state.vertices = MakeVertexBuffer(geometry.vertices.size() * room);
        state.indices = filament::IndexBuffer::Builder()
                            .indexCount(static_cast<std::uint32_t>(geometry.indices.size() * room))
                            .bufferType(filament::IndexBuffer::IndexType::UINT)
                            .build(backend);
    }
    const std::vector<Vertex>& vertices = geometry.vertices;
    state.vertices->setBufferAt(backend, kPosition, AttributeBuffer<&Vertex::position>(vertices));
    state.vertices->setBufferAt(backend, kUv, AttributeBuffer<&Vertex::uv>(vertices));
    state.vertices->setBufferAt(backend, kColor, AttributeBuffer<&Vertex::color>(vertices));
    state.vertices->setBufferAt(backend, kNormal, AttributeBuffer<&Vertex::normal>(vertices));
    state.vertices->setBufferAt(backend, kFinish, AttributeBuffer<&Vertex::finish>(vertices));
    state.indices->setBuffer(backend, Buffer(geometry.indices));
}

Image::Image(ImageKind kind, int width, int height, int depth)
    : kind_(kind), size_(width, height, depth), state_(std::make_unique<State>()) {
    filament::Engine& backend = *Backend();
    const bool mipmapped = kind == ImageKind::Mipmapped || kind == ImageKind::Layers;
    // Relies on the order of ImageKind: the target kinds must stay last.
    const bool target = kind >= ImageKind::ColorTarget;
    Texture::Builder builder;
    builder.width(width).height(height).depth(depth);
    // Enough levels to halve the longer side down to 1: 300 has a bit width of 9, for 300, 150,
    // 75, 37, 18, 9, 4, 2 and 1.
    builder.levels(static_cast<std::uint8_t>(mipmapped ? std::bit_width<unsigned>(std::max(width, height)) : 1));
    builder.format(kind == ImageKind::DistanceTarget ? Texture::InternalFormat::R32F : Texture::InternalFormat::RGBA8);
    if (kind == ImageKind::Layers) builder.sampler(Texture::Sampler::SAMPLER_2D_ARRAY);
    if (kind == ImageKind::Volume) builder.sampler(Texture::Sampler::SAMPLER_3D);
    if (target) builder.usage(Texture::Usage::COLOR_ATTACHMENT | Texture::Usage::SAMPLEABLE);
    state_->texture = builder.build(backend);
    if (!target) return;

    filament::RenderTarget::Builder attachments;
    attachments.texture(filament::RenderTarget::COLOR, state_->texture);
    if (kind != ImageKind::ColorTarget) {
        // The builder still holds the size and the single level, so the depth buffer matches the
        // colour texture.
        builder.format(Texture::InternalFormat::DEPTH32F).usage(Texture::Usage::DEPTH_ATTACHMENT);
        state_->depth = builder.build(backend);
        attachments.texture(filament::RenderTarget::DEPTH, state_->depth);
    }
    state_->target = attachments.build(backend);
}

bool Image::IsAlive() const {
    return Backend() && state_->generation == BackendGeneration();
}

Image::~Image() {
    if (!IsAlive()) return;
    // The render target refers to the textures, so it goes before them.
    if (state_->target) Backend()->destroy(state_->target);
    if (state_->depth) Backend()->destroy(state_->depth);
    Backend()->destroy(state_->texture);
}

// Expects width times height times depth pixels, one layer after another.
void Image::Upload(std::span<const glm::u8vec4> pixels) {
    std::vector<glm::u8vec4> smaller;
    glm::ivec3 size = size_;
    for (std::size_t level = 0; level < state_->texture->getLevels(); ++level) {
        if (level > 0) {
            // Halve has finished reading before the assignment replaces the storage that pixels
            // may point into. It needs the size of the larger level, so size changes only
            // afterwards.
            pixels = smaller = Halve(pixels, size);
            size = {glm::max(glm::ivec2(size) / 2, 1), size.z};
        }
        Texture::PixelBufferDescriptor data(Copy(pixels), pixels.size_bytes(), Texture::Format::RGBA,
                                            Texture::Type::UBYTE, Free);
        if (kind_ == ImageKind::Layers || kind_ == ImageKind::Volume) {
            state_->texture->setImage(*Backend(), level, 0, 0, 0, size.x, size.y, size.z, std::move(data));
        } else {
            state_->texture->setImage(*Backend(), level, std::move(data));
        }
    }
}

}  // namespace engine::gpu
