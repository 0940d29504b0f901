#pragma once

#include <filesystem>

#include "engine/render/light.h"

namespace engine {

class Texture;

/// What the player can choose about the picture. A change shows in the next frame.
struct GraphicsSettings {
    /// The 3D picture's share of the screen's pixels in each direction, 0.1 to 2. The interface is never scaled.
    float renderScale = 1;
    /// 0 is off; 1 to 5 draw ever fewer pixels and sharpen the enlarged picture.
    int upscaling = 0;
    bool antialiasing = false;
    /// 0 off, 1 on, more: strongest. A CPU rasteriser only blends between mipmap levels for it.
    int anisotropicFiltering = 0;

    ShadowType shadows = ShadowType::Hard;
    int shadowResolution = 1024;
    /// How far from the camera moving things cast shadows; static ones do everywhere.
    float shadowDistance = 40;
    /// With more than one, static shadows near the camera are drawn again each frame, and sharper.
    int shadowCascades = 1;

    // The post effects, for cameras that allow them.
    bool ambientOcclusion = false;
    /// 0.1 is a gentle glow.
    float bloom = 0;
    /// 0 to 1.
    float motionBlur = 0;
    bool chromaticAberration = false;
};

/// The run's picture settings and screenshots. The frame-rate limit is Time::SetTargetFrameRate.
namespace Graphics {

GraphicsSettings& Settings();

/// "Low", "Medium", "High", "Ultra".
const std::vector<std::string>& QualityNames();
int QualityLevel();
/// Sets how much small detail is drawn far away and the most lines that the 3D picture may have. It leaves Settings
/// alone. The level is clamped.
void SetQualityLevel(int level);
/// Sets the level and replaces Settings with its Preset, as a player's choice of quality does.
void UseQualityLevel(int level);
/// The level for a first run: the lowest where the CPU draws. A run starts with it and its Preset.
int RecommendedQualityLevel();
/// The settings that suit a level.
GraphicsSettings Preset(int level);

/// Draws the scene and the last interface again and returns the screen's pixels. Empty without a window.
AssetRef<Texture> Capture();
/// The pixels of any texture, also of a picture or render target. Empty for those without a window.
AssetRef<Texture> Capture(const AssetRef<Texture>& texture);
/// Writes Capture() as a PNG. False without a window or when the file cannot be written.
bool SaveScreenshot(const std::filesystem::path& file);

struct FrameStatistics {
    int draws = 0;
    int triangles = 0;
};
FrameStatistics LastFrame();

}  // namespace Graphics

}  // namespace engine
