/*
 * Fills the widgets of the options page with current values each time the page is enabled, so
 * changes made elsewhere show up on the next opening. It only reads: look settings come from
 * kx_RoomMenu, most picture settings from the engine's graphics, and the rest from preferences,
 * audio, mouse capture and the HUD. Nothing here writes a setting back.
 */
#include "game/match/menu/options_page.h"

#include "engine/audio/audio_listener.h"
#include "engine/input/mouse_capture.h"
#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "engine/ui/widgets.h"
#include "game/ground/settings/option_keys.h"
#include "game/ground/settings/properties_keys.h"
#include "game/match/hud/ui_references.h"
#include "game/match/menu/room_menu.h"

REGISTER_COMPONENT(OptionsPage);

void OptionsPage::Describe(engine::Type<OptionsPage>& type) {
    type.Field("Sensitivity", &OptionsPage::Sensitivity, engine::Required)
        .Field("AimSensitivity", &OptionsPage::AimSensitivity, engine::Required)
        .Field("FieldOfView", &OptionsPage::FieldOfView, engine::Required)
        .Field("Volume", &OptionsPage::Volume, engine::Required)
        .Field("ResolutionScale", &OptionsPage::ResolutionScale, engine::Required)
        .Field("MotionBlur", &OptionsPage::MotionBlur, engine::Required)
        .Field("InvertVertical", &OptionsPage::InvertVertical, engine::Required)
        .Field("InvertHorizontal", &OptionsPage::InvertHorizontal, engine::Required)
        .Field("ShowFrameRate", &OptionsPage::ShowFrameRate, engine::Required)
        .Field("MouseCapture", &OptionsPage::MouseCapture, engine::Required)
        .Field("ChromaticAberration", &OptionsPage::ChromaticAberration, engine::Required)
        .Field("Quality", &OptionsPage::Quality, engine::Required)
        .Field("Anisotropy", &OptionsPage::Anisotropy, engine::Required)
        .Field("Shadows", &OptionsPage::Shadows, engine::Required)
        .Field("ShadowQuality", &OptionsPage::ShadowQuality, engine::Required)
        .Field("Upscaler", &OptionsPage::Upscaler, engine::Required)
        .Field("LightShafts", &OptionsPage::LightShafts, engine::Required);
}

void OptionsPage::OnEnable() {
    const auto menu = kx_RoomMenu::Instance();
    // The look values are taken from the menu's own members, which hold what is in use in this
    // match, and not from stored preferences.
    Sensitivity->value = menu->m_sensitive;
    AimSensitivity->value = menu->SensitivityAim;
    FieldOfView->value = static_cast<float>(menu->WeaponCameraFov());
    InvertVertical->isOn = menu->imv;
    InvertHorizontal->isOn = menu->imh;
    // The slider may have any maximum: a volume of 0.5 with a maximum of 10 puts it at 5.
    Volume->value = engine::AudioListener::Volume() * Volume->max;
    ShowFrameRate->isOn = engine::Preferences::GetBool(OptionKeys::ShowFrameRate);
    MouseCapture->isOn = engine::MouseCapture::IsEnabled();
    // Where capture is not supported, the toggle still shows its state but cannot be changed.
    MouseCapture->interactable = engine::MouseCapture::IsSupported();

    const engine::GraphicsSettings& graphics = engine::Graphics::Settings();
    Quality->value = engine::Graphics::QualityLevel();
    // Passed on without conversion, unlike the volume, so the slider's range has to be in the
    // units of renderScale.
    ResolutionScale->value = graphics.renderScale;
    Upscaler->value = graphics.upscaling;
    Anisotropy->value = graphics.anisotropicFiltering;
    MotionBlur->value = graphics.motionBlur;
    ChromaticAberration->isOn = graphics.chromaticAberration;
    // This one is shown or hidden as a whole; it has no value to fill in.
    LightShafts->SetActive(kx_UIReferences::Instance()->HasVolumetricLights());
    // The enum's number is used as the choice's value, so the numbering of the choices has to
    // agree with the enum.
    Shadows->value = static_cast<int>(graphics.shadows);
    // Read from the player's properties, whereas the shadow mode above comes from the engine's
    // graphics settings.
    ShadowQuality->value = PropertiesKeys::GetInt(PropertiesKeys::UserSettings::ShadowQuality);
}
