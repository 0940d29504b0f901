/*
 * Builds a frame as a list of passes and submits it, either to be shown or to be read back as a
 * texture. Pictures of models come first, then shadows, cameras that draw into textures, cameras
 * on the screen and last the interface, so that pictures and camera textures are ready when the
 * screen shows them. The steps share the workshop, which holds the frame and its streamed geometry
 * between Begin and End, and the stage, which is cleared and collected again for each build.
 */
#include "engine/render/frame/frame_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/frame/scenery.h"
#include "engine/render/frame/texture_cache.h"

namespace engine {
namespace {

/// How much each upscaling level enlarges.
constexpr float kUpscaling[] = {1, 1.3f, 1.5f, 1.7f, 2, 3};

glm::ivec2 ScreenSize() {
    // At least 1 each way, because sizes and positions are divided by it.
    return glm::max(glm::ivec2(Screen::Size()), 1);
}

glm::ivec2 SceneSize(const Camera& camera, const GraphicsSettings& settings, const DetailLevel& detail) {
    constexpr float kSmallestScale = 0.05f, kLargestScale = 2;
    const Vector2 screen = ScreenSize();
    // The limit on lines can only shrink the scene. On a screen of 1920 by 1080 with at most 720
    // lines, upscaling level 2 and both render scales at 1, the scale is 720 / 1080 / 1.5 = 0.444
    // and the scene 853 by 480.
    const float scale = std::min(1.0f, detail.mostLines / screen.y) * settings.renderScale * camera.renderScale /
                        kUpscaling[ClampInt(settings.upscaling, 0, std::size(kUpscaling) - 1)];
    return glm::max(glm::ivec2(glm::roundEven(screen * Clamp(scale, kSmallestScale, kLargestScale))), 1);
}

GraphicsSettings WithoutPostEffects(GraphicsSettings settings) {
    settings.antialiasing = settings.ambientOcclusion = settings.chromaticAberration = false;
    settings.bloom = settings.motionBlur = 0;
    return settings;
}

AssetRef<Texture> TextureFrom(const std::vector<glm::u8vec4>& pixels, glm::ivec2 size, bool opaque) {
    AssetRef<Texture> texture = MakeAsset<Texture>(size.x, size.y);
    std::ranges::transform(pixels, texture->Edit().begin(), [&](const glm::u8vec4& pixel) {
        // Dividing by alpha undoes colours that were multiplied by it: 64 at alpha 128 becomes
        // 127. The 1 avoids a division by zero in clear pixels, and an alpha of 255 leaves colours
        // unchanged.
        const std::uint8_t alpha = opaque ? 255 : pixel.a;
        const glm::u8vec3 color = glm::min(glm::ivec3(pixel) * 255 / std::max<int>(alpha, 1), 255);
        return Pixel{color.r, color.g, color.b, alpha};
    });
    return texture;
}

}  // namespace

void FrameRenderer::Draw(const GraphicsSettings& settings, const DetailLevel& detail) {
    Build(settings, detail);
    gpu::Submit(workshop_.End());
    photographers_.clear();
}

AssetRef<Texture> FrameRenderer::Capture(const GraphicsSettings& settings, const DetailLevel& detail) {
    Build(settings, detail);
    return TextureFrom(gpu::SubmitAndRead(workshop_.End()), ScreenSize(), true);
}

AssetRef<Texture> FrameRenderer::Capture(const Texture& texture) {
    workshop_.Begin();
    // A picture still pending has to be drawn before it can be read. The pass added afterwards has
    // no draws and makes the frame end on this image.
    TakePicture(&texture);
    const gpu::Image& image = *TextureCache::Use(texture).image;
    workshop_.frame.Add(&image, image.Size());
    return TextureFrom(gpu::SubmitAndRead(workshop_.End()), image.Size(), false);
}

Graphics::FrameStatistics FrameRenderer::LastFrame() const {
    Graphics::FrameStatistics statistics;
    for (const gpu::Pass& pass : workshop_.frame.Passes()) {
        statistics.draws += static_cast<int>(pass.draws.size());
        for (const gpu::Draw& draw : pass.draws) statistics.triangles += static_cast<int>(draw.indexCount / 3);
    }
    return statistics;
}

void FrameRenderer::Build(const GraphicsSettings& settings, const DetailLevel& detail) {
    workshop_.Begin();
    cameras_.assign(Camera::All().begin(), Camera::All().end());
    // The instance id settles equal depths, so the order of such cameras does not change from
    // frame to frame.
    std::ranges::sort(cameras_, {},
                      [](const Camera* camera) { return std::pair(camera->depth, camera->InstanceId()); });
    stage_.Clear();
    if (!cameras_.empty()) SystemOf<Scenery>().Collect(stage_);
    // Read before AddScreenCameras counts `warmUpFrames` up, or the first frame would no longer be
    // seen as such. The camera test comes first because the stage is collected only when there is
    // a camera.
    const bool warmsUp = !cameras_.empty() && stage_.staticWorld->Grid() && stage_.staticWorld->warmUpFrames == 0;
    TakePictures();
    if (warmsUp && !warmUpPicture_) TakeWarmUpPicture();

    const Ref<Camera> base = Camera::OnScreen();
    std::optional<gpu::Draw> scene;
    if (!cameras_.empty()) {
        drawer_.Begin(stage_, settings, detail);
        drawer_.overlayLayers = base ? ~base->cullingMask : LayerMask{};
        const Viewpoint viewer = Viewpoint::Of(base ? *base : *cameras_.front());
        drawer_.AddShadows(&viewer);
        AddCamerasWithTargets();
        if (base) scene = AddScreenCameras(*base, settings, detail);
    }

    gpu::Pass& pass = workshop_.frame.Add(nullptr, ScreenSize());
    // With a base camera the scene either fills the screen through a draw or has already gone
    // straight to it, and clearing would wipe it out.
    pass.clear = !base;
    if (scene) pass.draws.push_back(*scene);
    AddDrawList(pass, DrawList::OnScreen(), nullptr);
    if (warmsUp) ShowWarmUpPictures(pass);
}

/// A CPU rasteriser compiles a program for each new combination of program, target and image that it meets, which
/// stalls the frame for a long moment. Weapon icons are taken from their models when the interface first shows one,
/// in the middle of a match, so a tiny picture takes that way while the map loads.
void FrameRenderer::TakeWarmUpPicture() {
    Model::Piece triangle;
    triangle.vertices = {{{0, 0, 0}, {0, 0, -1}, {}}, {{0, 1, 0}, {0, 0, -1}, {}}, {{1, 0, 0}, {0, 0, -1}, {}}};
    triangle.indices = {0, 1, 2};
    triangle.bounds = {{0, 0, 0}, {1, 1, 0}};
    Picture picture;
    picture.model = MakeAsset<Model>(std::vector{triangle});
    // The rasteriser compiles apart for sides that are powers of two: icons are as wide as one and not as tall.
    constexpr int kWidth = 8, kHeight = 6;
    // Kept in a member, since Build takes this picture only while that is null.
    warmUpPicture_ = Texture::FromPicture(picture, kWidth, kHeight);
    TakePicture(warmUpPicture_.Get());
}

/// The interface shows pictures of every proportion.
void FrameRenderer::ShowWarmUpPictures(gpu::Pass& pass) {
    for (const gpu::Image& image : workshop_.proportions) {
        gpu::Draw& draw = pass.draws.emplace_back(workshop_.FullTarget(gpu::Program::OverlayPicture, &image));
        // A zero matrix collapses the picture to a point, so the program and image are used but
        // nothing shows.
        draw.model = Matrix4(0);
    }
}

void FrameRenderer::TakePicture(const Texture* texture) {
    // Callers pass whatever a batch or material holds, so a null texture or one with no pending
    // picture is skipped.
    const Picture* picture = texture ? TextureCache::TakePending(*texture) : nullptr;
    if (picture) photographers_.emplace_back(workshop_, *picture, *TextureCache::Use(*texture).image);
}

void FrameRenderer::TakePictures() {
    for (const DrawList* list : {&DrawList::OnScreen(), &DrawList::InWorld()}) {
        for (const DrawList::Batch& batch : list->Batches()) TakePicture(batch.state.texture.Get());
    }
    for (const Stage::Item& item : stage_.items) {
        if (item.material) TakePicture(item.material->texture.Get());
        for (const BakedModel::Part& part : item.model->parts) {
            if (part.material) TakePicture(part.material->texture.Get());
        }
    }
}

void FrameRenderer::AddCamerasWithTargets() {
    for (auto camera = cameras_.begin(); camera != cameras_.end(); ++camera) {
        const AssetRef<Texture>& texture = (*camera)->targetTexture;
        if (!texture || !TextureCache::IsDrawnInto(*texture)) continue;
        // Several cameras may share a texture. As `cameras_` is sorted, looking through the
        // earlier ones tells whether this is the first to draw into it.
        const bool first = std::none_of(cameras_.begin(), camera,
                                        [&](const Camera* other) { return other->targetTexture == texture; });
        const gpu::Image* target = TextureCache::Use(*texture).image;
        gpu::Pass& pass = drawer_.AddView(Viewpoint::Of(**camera), target, target->Size(), first);
        // A scope's camera may see the lens that shows its own picture, which no image can be drawn from and into.
        std::erase_if(pass.draws,
                      [&](const gpu::Draw& draw) { return draw.images[gpu::Draw::Picture].image == target; });
    }
}

std::optional<gpu::Draw> FrameRenderer::AddScreenCameras(const Camera& base, GraphicsSettings settings,
                                                         const DetailLevel& detail) {
    if (!base.postProcessing) settings = WithoutPostEffects(settings);
    views_.assign(1, Viewpoint::Of(base));
    for (const Camera* camera : cameras_) {
        // Cameras without a background are laid over the base in the order of `cameras_`. The base
        // has to stay at the front, because the loop below treats the first view differently.
        if (!camera->targetTexture && camera->background == Background::None && camera->depth >= base.depth) {
            views_.push_back(Viewpoint::Of(*camera));
        }
    }

    const glm::ivec2 size = SceneSize(base, settings, detail);
    const gpu::Image* target = post_.SceneTarget(settings, size, ScreenSize());
    for (const Viewpoint& view : views_) {
        const bool first = &view == &views_.front();
        gpu::Pass& pass = drawer_.AddView(view, target, size, first, first);
        AddDrawList(pass, DrawList::InWorld(), &view);
        // A reference, so the count stays with the static world. Only the base view advances it,
        // once a frame up to the limit.
        int& warmUpFrames = stage_.staticWorld->warmUpFrames;
        if (first && stage_.staticWorld->Grid() && warmUpFrames < SceneDrawer::kWarmUpFrames)
            drawer_.WarmUp(pass, warmUpFrames++);
    }
    // Without a target the views went straight to the screen, and no draw is needed to put them
    // there.
    if (!target) return std::nullopt;
    return post_.Finish(settings, drawer_, views_, base.pixelated);
}

void FrameRenderer::AddDrawList(gpu::Pass& pass, const DrawList& list, const Viewpoint* view) {
    gpu::Geometry& stream = workshop_.stream;
    // All vertices are copied, even those of batches skipped below, so adding this offset to any
    // index of the list finds its vertex.
    const auto firstVertex = static_cast<std::uint32_t>(stream.vertices.size());
    for (const DrawVertex& vertex : list.Vertices()) {
        stream.vertices.push_back(
            {vertex.position, vertex.uv, {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a}});
    }
    const Vector2 screen = ScreenSize();
    // Without a view, pixels are mapped to the range -1 to 1: on a screen 1920 wide, x = 960
    // becomes 960 * 2 / 1920 - 1 = 0. The scale of 0 flattens z.
    const Matrix4 place = view ? view->Relative(Matrix4(1))
                               : glm::scale(glm::translate(Matrix4(1), {-1, -1, 0}), Vector3(2.0f / screen, 0));

    for (const auto& [state, firstIndex, indexCount] : list.Batches()) {
        if (view && !view->layers.Contains(state.layer)) continue;
        const std::uint32_t first = stream.IndexCount();
        for (std::uint32_t index : std::span(list.Indices()).subspan(firstIndex, indexCount))
            stream.indices.push_back(firstVertex + index);
        gpu::Draw draw =
            workshop_.Streamed(state.texture ? gpu::Program::OverlayPicture : gpu::Program::Overlay, first);
        draw.model = place;
        draw.depthTest = view && !state.throughWalls;
        if (state.texture) {
            TextureCache::Bind(draw, *state.texture);
            draw.constants.options.x = TextureCache::IsDrawnInto(*state.texture);
        }
        if (state.clip && !view) {
            // Clips are in pixels, so they apply only to the interface. Clamping the high corner
            // to the low one keeps the size from going negative: on a screen 1920 wide, a clip
            // from 2000 to 2100 becomes 1920 to 1920, with a width of 0.
            const glm::ivec2 low = glm::round(glm::clamp(state.clip->Min(), Vector2(0), screen));
            const glm::ivec2 high = glm::round(glm::clamp(state.clip->Max(), Vector2(low), screen));
            draw.scissor = glm::ivec4(low, high - low);
        }
        pass.draws.push_back(draw);
    }
}

}  // namespace engine
