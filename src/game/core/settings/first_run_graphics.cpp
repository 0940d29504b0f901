/*
 * Copies the engine's lowest quality preset into the game's default settings, but only on a device
 * for which the engine recommends that level.
 */
#include "game/core/settings/first_run_graphics.h"

#include "engine/render/graphics.h"
#include "game/core/settings/game_data.h"

void FitGraphicsDefaultsToDevice() {
    constexpr int LowestQuality = 0;
    constexpr int LowestUsefulShadows = 1;
    if (engine::Graphics::RecommendedQualityLevel() != LowestQuality) return;

    using enum PropertiesKeys::UserSettings;
    const engine::GraphicsSettings preset = engine::Graphics::Preset(LowestQuality);
    const auto data = kx_GameData::Instance();
    // Level, anisotropic filtering and resolution scale are kept both here and in _userDefaults,
    // so a change to one copy needs the same change in the other.
    data->DefaultSettings.DefaultQualityLevel = LowestQuality;
    data->DefaultSettings.DefaultAnisoTropic = preset.anisotropicFiltering;
    data->DefaultSettings.DefaultResolutionScale = preset.renderScale;
    data->_userDefaults[QualityLevel].DefaultInt = LowestQuality;
    data->_userDefaults[AnisotropicFiltering].DefaultInt = preset.anisotropicFiltering;
    data->_userDefaults[ResolutionScale].DefaultFloat = preset.renderScale;
    data->_userDefaults[ShadowType].DefaultInt = static_cast<int>(preset.shadows);
    // Set to 1 whatever the preset holds, while the shadow type above does follow the preset.
    data->_userDefaults[ShadowQuality].DefaultInt = LowestUsefulShadows;
    data->_userDefaults[Antialiasing].DefaultBool = preset.antialiasing;
    data->_userDefaults[SSAO].DefaultBool = preset.ambientOcclusion;
    // The preset holds a strength and the setting a switch: 0.0 becomes off, 0.4 becomes on.
    data->_userDefaults[Bloom].DefaultBool = preset.bloom > 0.0f;
}
