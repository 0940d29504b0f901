#include "engine/render/graphics.h"

#include <fstream>
#include <future>

#include "engine/base/options.h"
#include "engine/platform/window.h"
#include "engine/render/frame/frame_renderer.h"

namespace engine {
namespace {

enum Quality { Low, Medium, High, Ultra };

// With the player's field of view at 1280x720, Low draws models coarse from about 8 m, Medium from 11 m and the highest
// levels from 16 and 19 m: a soldier's bevels and the sides of his helmet are then a pixel or less.
constexpr DetailLevel kDetailLevels[] = {
    {3.5f, 720, 0.022f}, {2.5f, 1080, 0.022f}, {1.5f, 1440, 0.026f}, {1, Infinity, 0.03f}};

/// Holds the settings and, in a run with a window, the device, on which it draws each frame.
class GraphicsSystem : public System {
public:
    GraphicsSystem() {
        if (Options().window) {
            auto pixels = std::async(std::launch::async, StockPixels::Generate);
            gpu::Open(Window::NativeHandle());
            renderer.emplace(pixels.get());
        }
        quality = Graphics::RecommendedQualityLevel();
        settings = Graphics::Preset(quality);
    }

    ~GraphicsSystem() override {
        renderer.reset();
        gpu::Close();
    }

    void Run(Phase phase) override {
        if (phase == Phase::Render && renderer && ShouldDraw()) renderer->Draw(settings, kDetailLevels[quality]);
    }

    GraphicsSettings settings;
    int quality = Low;
    std::optional<FrameRenderer> renderer;
};

REGISTER_SYSTEM(GraphicsSystem);

}  // namespace

namespace Graphics {

GraphicsSettings& Settings() {
    return SystemOf<GraphicsSystem>().settings;
}

const std::vector<std::string>& QualityNames() {
    static const std::vector<std::string> names{"Low", "Medium", "High", "Ultra"};
    return names;
}

int QualityLevel() {
    return SystemOf<GraphicsSystem>().quality;
}
void SetQualityLevel(int level) {
    SystemOf<GraphicsSystem>().quality = ClampInt(level, Low, Ultra);
}
void UseQualityLevel(int level) {
    SetQualityLevel(level);
    Settings() = Preset(QualityLevel());
}
int RecommendedQualityLevel() {
    return !Options().window || gpu::IsSoftwareDriver() ? Low : High;
}

GraphicsSettings Preset(int level) {
    // Without a GPU the lowest level is the one played, and the cost of a frame follows its pixels: at this scale the
    // picture has a little over a third of them, and the interface keeps all of its own.
    constexpr float kLowRenderScale = 0.6f;
    GraphicsSettings settings;
    if (level == Low) settings.renderScale = kLowRenderScale;
    if (level >= Medium) {
        settings.antialiasing = true;
        settings.anisotropicFiltering = 1;
    }
    if (level >= High) {
        settings.shadows = ShadowType::Soft;
        settings.shadowResolution = 2048;
        settings.shadowDistance = 70;
        settings.shadowCascades = 2;
        settings.ambientOcclusion = true;
        settings.bloom = 0.1f;
    }
    if (level >= Ultra) {
        settings.anisotropicFiltering = 2;
        settings.shadowResolution = 4096;
        settings.shadowDistance = 120;
        settings.shadowCascades = 4;
    }
    return settings;
}

AssetRef<Texture> Capture() {
    GraphicsSystem& graphics = SystemOf<GraphicsSystem>();
    return graphics.renderer ? graphics.renderer->Capture(graphics.settings, kDetailLevels[graphics.quality]) : nullptr;
}

AssetRef<Texture> Capture(const AssetRef<Texture>& texture) {
    if (!texture || !texture->Pixels().empty()) return texture;
    GraphicsSystem& graphics = SystemOf<GraphicsSystem>();
    return graphics.renderer ? graphics.renderer->Capture(*texture) : nullptr;
}

bool SaveScreenshot(const std::filesystem::path& file) {
    const AssetRef<Texture> screen = Capture();
    return screen && (std::ofstream(file, std::ios::binary) << screen->EncodePng() << std::flush).good();
}

FrameStatistics LastFrame() {
    const GraphicsSystem& graphics = SystemOf<GraphicsSystem>();
    return graphics.renderer ? graphics.renderer->LastFrame() : FrameStatistics{};
}

}  // namespace Graphics

}  // namespace engine
