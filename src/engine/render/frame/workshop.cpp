/*
 * Generates the stock images on the CPU, uploads them with a small stock mesh, and hands out
 * ready-made draws. StockPixels::Generate runs first and its result goes to the Workshop, which
 * needs an open device. For each frame, Begin empties the frame and the stream, passes add
 * geometry and draws, and End uploads the stream that those draws refer to.
 */
#include "engine/render/frame/workshop.h"

#include <future>

#include "engine/render/meshing/facets.h"
#include "engine/render/patterns/sprites.h"
#include "engine/render/patterns/surfaces.h"

namespace engine {
namespace {

using gpu::ImageKind;

constexpr int kSurfaceSize = 256;
constexpr int kEffectsSize = 512;
constexpr int kCloudsSize = 512;
constexpr float kSkyBoxSize = 8000;
// The quad's indices come first in the stock mesh and the cube's follow, so this count is also
// where the cube begins.
constexpr std::uint32_t kQuadIndices = 6;
constexpr std::uint32_t kCubeIndices = 36;

/// Appends a square image; `shade` takes a point in 0..1 from the top left.
template <class Shade>
void AppendImage(std::vector<glm::u8vec4>& pixels, int size, Shade shade) {
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half takes the shade at the middle of a pixel: the first of 256 lies at 0.5 /
            // 256.
            const glm::vec4 color = shade((glm::vec2(x, y) + 0.5f) / static_cast<float>(size));
            // The conversion to bytes cuts off the fraction, so adding a half rounds: 0.5 becomes
            // 127.5 + 0.5 = 128. Clamping first keeps the result from leaving the range of a byte.
            pixels.emplace_back(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
}

// Lays the surfaces one after another in the order of Surfaces(), each as one layer of the image
// that the Workshop creates.
std::vector<glm::u8vec4> SurfacePixels() {
    std::vector<glm::u8vec4> pixels;
    for (const patterns::Surface& surface : patterns::Surfaces()) {
        // Halved, so that a surface can brighten too.
        AppendImage(pixels, kSurfaceSize, [&](glm::vec2 point) { return glm::vec4(surface.shade(point) / 2.0f, 1); });
    }
    return pixels;
}

glm::vec4 EffectAtlasShade(glm::vec2 point) {
    point *= Workshop::kEffectCells;
    // Cells count row by row from the top left. The point (0.3, 0.6) scales to (1.2, 2.4), which
    // is column 1 of row 2 and so shape 2 * 4 + 1 = 9.
    const auto shape =
        static_cast<EffectShape>(static_cast<int>(point.y) * Workshop::kEffectCells + static_cast<int>(point.x));
    // Stretches the cell without its margin to -1..1. At the cell's very edge this gives 0.5 /
    // 0.4375, about 1.14, so the margin comes out clear. In 128-pixel cells it is 8 pixels wide
    // and keeps neighbouring shapes from blending into each other when filtered.
    const glm::vec2 within = (glm::fract(point) - 0.5f) / (0.5f - Workshop::kEffectMargin);
    if (std::max(std::abs(within.x), std::abs(within.y)) > 1) return {1, 1, 1, 0};
    // Points run down from the top, while the shape is asked for with y pointing up.
    const glm::vec2 shade = patterns::EffectShade(shape, {within.x, -within.y});
    return {glm::vec3(shade.x), shade.y};
}

void Fill(gpu::Image& image, glm::u8vec4 pixel) {
    image.Upload({&pixel, 1});
}

}  // namespace

StockPixels StockPixels::Generate() {
    // The surfaces are made on a second thread while this one makes the rest, so the pattern
    // functions run side by side and must not share changing state. get() waits for them and
    // passes on an exception.
    auto surfaces = std::async(std::launch::async, SurfacePixels);
    StockPixels pixels;
    AppendImage(pixels.effects, kEffectsSize, EffectAtlasShade);
    AppendImage(pixels.clouds, kCloudsSize,
                [](glm::vec2 point) { return glm::vec4(patterns::CloudShade(point), 0, 1); });
    pixels.surfaces = surfaces.get();
    return pixels;
}

Workshop::Workshop(const StockPixels& pixels)
    : surfaces(ImageKind::Layers, kSurfaceSize, kSurfaceSize, static_cast<int>(patterns::Surfaces().size())),
      effects(ImageKind::Mipmapped, kEffectsSize, kEffectsSize),
      clouds(ImageKind::Flat, kCloudsSize, kCloudsSize),
      white(ImageKind::Flat, 1, 1),
      black(ImageKind::Flat, 1, 1),
      noShadows(ImageKind::DistanceTarget, 2, 2),
      openSky(ImageKind::Volume, 1, 1, 1),
      proportions{gpu::Image(ImageKind::Flat, 4, 4), gpu::Image(ImageKind::Flat, 4, 3),
                  gpu::Image(ImageKind::Flat, 3, 4), gpu::Image(ImageKind::Flat, 3, 3)} {
    surfaces.Upload(pixels.surfaces);
    effects.Upload(pixels.effects);
    clouds.Upload(pixels.clouds);
    Fill(white, glm::u8vec4(255));
    Fill(black, glm::u8vec4(0));
    Fill(openSky, {0, 0, 0, 255});
    for (gpu::Image& image : proportions) {
        const glm::ivec2 size = image.Size();
        // Value-initialised pixels are all zero, which is what makes these pictures clear.
        image.Upload(std::vector<glm::u8vec4>(static_cast<std::size_t>(size.x) * size.y));
    }

    gpu::Geometry stock;
    stock.AddQuad({{{{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}}});
    const meshing::Facets cube = meshing::MakeFacets(meshing::Box(glm::vec3(kSkyBoxSize), 0), 0);
    // The cube's indices must be added before its vertices: the vertex count at this point is the
    // quad's, which is the offset they need.
    for (std::uint32_t index : cube.indices)
        stock.indices.push_back(index + static_cast<std::uint32_t>(stock.vertices.size()));
    for (const meshing::Corner& corner : cube.corners) stock.vertices.push_back({corner.position});
    stockMesh_.Upload(stock);
}

gpu::Draw Workshop::FullTarget(gpu::Program program, const gpu::Image* picture) const {
    // Without a depth test the draw covers whatever the target holds, and it writes no depth
    // either.
    gpu::Draw draw{.program = program, .mesh = &stockMesh_, .indexCount = kQuadIndices, .depthTest = false};
    draw.images[gpu::Draw::Picture].image = picture;
    return draw;
}

gpu::Draw Workshop::SkyBox() const {
    gpu::Draw draw{
        .program = gpu::Program::Sky, .mesh = &stockMesh_, .firstIndex = kQuadIndices, .indexCount = kCubeIndices};
    draw.images[gpu::Draw::Picture] = {.image = &clouds, .repeat = true};
    return draw;
}

// Note the stream's index count, add geometry, then call this. With 30 indices before and 48 now,
// it draws 18 from index 30. Geometry added later belongs to the next draw.
gpu::Draw Workshop::Streamed(gpu::Program program, std::uint32_t firstIndex) const {
    return {.program = program,
            .mesh = &streamMesh,
            .firstIndex = firstIndex,
            .indexCount = stream.IndexCount() - firstIndex};
}

void Workshop::Begin() {
    frame.Clear();
    stream.Clear();
}

const gpu::Frame& Workshop::End() {
    // The draws already point to this mesh, so the upload must come before the frame is submitted.
    streamMesh.Upload(stream);
    return frame;
}

}  // namespace engine
