#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

/// The only code that talks to the graphics library: meshes, images, and frames given as lists of passes.
namespace engine::gpu {

struct Vertex {
    glm::vec3 position{0};
    glm::vec2 uv{0};
    glm::u8vec4 color{255};
    glm::i8vec4 normal{0};
    /// Models: surface, gloss, glow. Effects: how additive.
    glm::u8vec4 finish{0};
};

inline glm::i8vec4 PackNormal(const glm::vec3& normal) {
    return {glm::i8vec3(normal * 127.0f), 0};
}

/// Triangles on the CPU, ready to upload.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    std::uint32_t IndexCount() const { return static_cast<std::uint32_t>(indices.size()); }
    void AddQuad(const std::array<Vertex, 4>& corners) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

/// Triangles on the GPU. Like an image, it may outlive the device, and is then empty.
class Mesh {
public:
    Mesh();
    ~Mesh();
    /// Replaces the contents, growing when needed.
    void Upload(const Geometry& geometry);

    struct State;
    const State& GetState() const { return *state_; }

private:
    std::unique_ptr<State> state_;
};

enum class ImageKind {
    Flat,
    Mipmapped,
    Layers,  ///< Mipmapped.
    Volume,
    ColorTarget,
    ColorAndDepthTarget,
    DistanceTarget,  ///< One float for each pixel, with a depth buffer.
};

class Image {
public:
    Image(ImageKind kind, int width, int height, int depth = 1);
    ~Image();
    /// Replaces all pixels, given as RGBA, and makes the smaller levels from them.
    void Upload(std::span<const glm::u8vec4> pixels);
    glm::ivec2 Size() const { return size_; }
    ImageKind Kind() const { return kind_; }
    /// False once the device that it was made on is closed.
    bool IsAlive() const;

    struct State;
    const State& GetState() const { return *state_; }

private:
    ImageKind kind_;
    glm::ivec3 size_;
    std::unique_ptr<State> state_;
};

/// In the order of the list in cmake/render.cmake.
enum class Program {
    Lit,
    LitLamps,
    LitHard,
    LitHardLamps,
    LitSoft,
    LitSoftLamps,
    LitPicture,
    LitBlended,
    Effect,
    Sky,
    Depth,
    Fill,
    Copy,
    Overlay,
    OverlayPicture,
    Blur,
    Occlusion,
    Finish,
    FinishEffects,
    Count
};

struct Sampled {
    const Image* image = nullptr;
    bool repeat = false;
    bool nearest = false;
    int anisotropy = 1;
    /// Blends between mipmap levels, which doubles the cost on a CPU rasteriser.
    bool trilinear = false;
};

constexpr int kLampsPerDraw = 4;

/// Mirrored in shaders/common.glsl.
struct DrawConstants {
    glm::vec4 tint{1};
    glm::vec3 emission{0};
    float unlit = 0;
    glm::vec2 uvScale{1};
    glm::vec2 uvOffset{0};
    /// Each shader says what these mean to it.
    glm::vec4 options{0};
    std::array<glm::vec4, kLampsPerDraw> lampPlaces{};
    std::array<glm::vec4, kLampsPerDraw> lampColors{};
};

/// Mirrored in shaders/common.glsl.
struct PassConstants {
    glm::vec4 sunDirection{0, 1, 0, 0};
    glm::vec4 sunColor{0};
    glm::vec4 skyAmbient{0};
    glm::vec4 groundAmbient{0};
    glm::vec3 horizon{0};
    float fogDensity = 0;
    glm::vec3 zenith{0};
    float fogStart = 0;
    glm::vec3 cloudColor{0};
    float cloudCover = 0;
    glm::vec2 cloudDrift{0};
    float stars = 0;
    float nearShadowIsComplete = 0;
    std::array<glm::vec4, 3> farShadowRows{};
    std::array<glm::vec4, 3> nearShadowRows{};
    glm::vec2 shadowSizes{1};
    glm::vec2 shadowOffsets{0};
    glm::vec3 volumeScale{0};
    float volumeLift = 0;
    glm::vec4 volumeOrigin{0};
};

/// Which side of the triangles is drawn. The outside is the one they run clockwise on, seen on screen.
enum class Sides { Outside, Inside, Both };

struct Draw {
    enum Slot { Picture, Second, Third, Fourth, Surfaces, Volume, SlotCount };

    Program program = Program::Fill;
    const Mesh* mesh = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    glm::mat4 model{1};
    DrawConstants constants;
    std::array<Sampled, SlotCount> images{};
    Sides sides = Sides::Both;
    bool depthTest = true;
    /// Left, bottom, width, height in pixels.
    std::optional<glm::ivec4> scissor;
};

/// Opaque draws come first, then blended ones, each in the order given. Every pass starts with an empty depth buffer.
struct Pass {
    /// None: the screen.
    const Image* target = nullptr;
    glm::ivec4 viewport{0};
    glm::dmat4 projection{1};
    /// Clears the target to transparent black. Only the first pass of a frame on each target can.
    bool clear = false;
    PassConstants constants;
    std::vector<Draw> draws;
};

/// The passes of one frame. Keeps its storage from frame to frame.
class Frame {
public:
    /// The reference holds until the next call.
    Pass& Add(const Image* target, glm::ivec2 size);
    std::span<const Pass> Passes() const { return {passes_.data(), used_}; }
    void Clear() { used_ = 0; }

private:
    std::vector<Pass> passes_;
    std::size_t used_ = 0;
};

/// Throws std::runtime_error when the driver cannot draw.
void Open(void* nativeWindow);
void Close();
bool IsOpen();
/// Whether the display's driver rasterises on the CPU. Works before Open.
bool IsSoftwareDriver();

/// Draws and shows a frame, first waiting for the one before it.
void Submit(const Frame& frame);
/// Draws a frame and returns the pixels of its last pass's target, top row first.
std::vector<glm::u8vec4> SubmitAndRead(const Frame& frame);

}  // namespace engine::gpu
