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

void Free(void* data, std::size_t, void*) {
    std::free(data);
}

template <typename T>
filament::backend::BufferDescriptor Buffer(const std::vector<T>& items) {
    return {Copy(std::span(items)), items.size() * sizeof(T), Free};
}

filament::VertexBuffer* MakeVertexBuffer(std::size_t count) {
    using Type = filament::VertexBuffer::AttributeType;
    constexpr auto kStride = static_cast<std::uint8_t>(sizeof(Vertex));
    return filament::VertexBuffer::Builder()
        .bufferCount(1)
        .vertexCount(static_cast<std::uint32_t>(count))
        .attribute(filament::POSITION, 0, Type::FLOAT3, offsetof(Vertex, position), kStride)
        .attribute(filament::UV0, 0, Type::FLOAT2, offsetof(Vertex, uv), kStride)
        .attribute(filament::COLOR, 0, Type::UBYTE4, offsetof(Vertex, color), kStride)
        .attribute(filament::CUSTOM0, 0, Type::BYTE4, offsetof(Vertex, normal), kStride)
        .attribute(filament::CUSTOM1, 0, Type::UBYTE4, offsetof(Vertex, finish), kStride)
        .normalized(filament::COLOR)
        .normalized(filament::CUSTOM0)
        .normalized(filament::CUSTOM1)
        .build(*Backend());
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
                    const glm::ivec2 from = glm::min(glm::ivec2(2 * x + i % 2, 2 * y + i / 2), glm::ivec2(size) - 1);
                    const glm::ivec4 pixel = pixels[(layer * size.y + from.y) * size.x + from.x];
                    color += glm::ivec3(pixel) * (pixel.a + 1);
                    weights += pixel.a + 1;
                }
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
    if (geometry.indices.empty()) return;
    filament::Engine& backend = *Backend();
    State& state = *state_;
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
    state.vertices->setBufferAt(backend, 0, Buffer(geometry.vertices));
    state.indices->setBuffer(backend, Buffer(geometry.indices));
}

Image::Image(ImageKind kind, int width, int height, int depth)
    : kind_(kind), size_(width, height, depth), state_(std::make_unique<State>()) {
    filament::Engine& backend = *Backend();
    const bool mipmapped = kind == ImageKind::Mipmapped || kind == ImageKind::Layers;
    const bool target = kind >= ImageKind::ColorTarget;
    Texture::Builder builder;
    builder.width(width).height(height).depth(depth);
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
    if (state_->target) Backend()->destroy(state_->target);
    if (state_->depth) Backend()->destroy(state_->depth);
    Backend()->destroy(state_->texture);
}

void Image::Upload(std::span<const glm::u8vec4> pixels) {
    std::vector<glm::u8vec4> smaller;
    glm::ivec3 size = size_;
    for (std::size_t level = 0; level < state_->texture->getLevels(); ++level) {
        if (level > 0) {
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
