/*
 * Applies the player's settings to the engine and the room menu and keeps them in the preferences.
 * LoadSettings and SetGraphics pass stored values through the same handlers that are registered as
 * actions, so loading can write a value straight back. Values live under two families of keys,
 * OptionKeys and the UserSettings keys behind Store; weapon field of view, resolution scale and
 * motion blur are written to both.
 */
#include "engine/audio/audio_listener.h"
#include "engine/input/mouse_capture.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/widgets.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/option_keys.h"
#include "game/match/hud/ui_references.h"
#include "game/match/menu/room_menu.h"

namespace {

using engine::Preferences;
using engine::Graphics::Settings;
using Setting = PropertiesKeys::UserSettings;

constexpr float FullVolume = 100.0f;
constexpr float BloomIntensity = 0.1f;
constexpr int StrongestUpscaling = 5;
constexpr int ForcedAnisotropy = 2;

// One step of shadow quality; its place in ShadowLevels is the id that OnChangeShadowQuality
// takes.
struct ShadowLevel {
    int resolution;
    float distance;
    int cascades;
};
constexpr std::array<ShadowLevel, 4> ShadowLevels = {{{256, 40, 1}, {1024, 40, 1}, {2048, 70, 2}, {4096, 120, 4}}};

// The overload follows the type of the value, so a whole number meant as a float has to be passed
// as a float, or it is stored as an int.
void Store(Setting setting, bool value) {
    Preferences::SetBool(PropertiesKeys::GetKey(setting), value);
}

void Store(Setting setting, int value) {
    Preferences::SetInt(PropertiesKeys::GetKey(setting), value);
}

void Store(Setting setting, float value) {
    Preferences::SetFloat(PropertiesKeys::GetKey(setting), value);
}

/// Any id outside 0 to `last` means the last choice.
int ChoiceOrLast(int id, int last) {
    // With last = 2, both -1 and 7 give 2, while 0 to 2 stay as they are.
    return id < 0 || id > last ? last : id;
}

}  // namespace

// The two toggles are not required, which is why SetMuteVoiceChat and SetPushToTalk test them
// before use.
void kx_UIReferences::DescribeSettings(engine::Type<kx_UIReferences>& type) {
    type.Field("FrameRateUI", &kx_UIReferences::FrameRateUI, engine::Required)
        .Field("FrameRateBackground", &kx_UIReferences::FrameRateBackground, engine::Required)
        .Field("MuteVoiceToggle", &kx_UIReferences::MuteVoiceToggle)
        .Field("PushToTalkToggle", &kx_UIReferences::PushToTalkToggle);
    type.Action("OnSensitivityChannge", &kx_UIReferences::OnSensitivityChannge)
        .Action("OnAimSensitivityChannge", &kx_UIReferences::OnAimSensitivityChannge)
        .Action("OnGunFovChannge", &kx_UIReferences::OnGunFovChannge)
        .Action("OnVolumeChannge", &kx_UIReferences::OnVolumeChannge)
        .Action("OnChangeQuality", &kx_UIReferences::OnChangeQuality)
        .Action("OnChangeAniso", &kx_UIReferences::OnChangeAniso)
        .Action("OnResolutionScaleChange", &kx_UIReferences::OnResolutionScaleChange)
        .Action("SetFrameActive", &kx_UIReferences::SetFrameActive)
        .Action("OnCrhAb", &kx_UIReferences::OnCrhAb)
        .Action("OnMotionBlurchanged", &kx_UIReferences::OnMotionBlurchanged)
        .Action("SetMotionBlur", &kx_UIReferences::SetMotionBlur)
        .Action("SetMuteVoiceChat", &kx_UIReferences::SetMuteVoiceChat)
        .Action("SetPushToTalk", &kx_UIReferences::SetPushToTalk)
        .Action("SSAO", &kx_UIReferences::SSAO)
        .Action("OnHideMobileControls", &kx_UIReferences::OnHideMobileControls)
        .Action("SetVolumetricLighting", &kx_UIReferences::SetVolumetricLighting)
        .Action("OnBloom", &kx_UIReferences::OnBloom)
        .Action("OnPotatoMode", &kx_UIReferences::OnPotatoMode)
        .Action("OnBulletDecals", &kx_UIReferences::OnBulletDecals)
        .Action("OnAntialiasing", &kx_UIReferences::OnAntialiasing)
        .Action("OnChangeShadowType", &kx_UIReferences::OnChangeShadowType)
        .Action("OnChangeShadowQuality", &kx_UIReferences::OnChangeShadowQuality)
        .Action("OnMouseCapture", &kx_UIReferences::OnMouseCapture)
        .Action("SGSR", &kx_UIReferences::SGSR);
}

// The volume goes straight to the listener instead of through OnVolumeChannge, because the stored
// value is already divided: 0.8 would turn into 0.008 and be saved like that.
void kx_UIReferences::LoadSettings() {
    const auto data = kx_GameData::Instance();
    const auto& defaults = data->DefaultSettings;
    const auto menu = kx_RoomMenu::Instance();
    menu->m_sensitive =
        Preferences::GetFloat(OptionKeys::Sensitivity, data->_userDefaults[Setting::LookSensitivity].DefaultFloat);
    menu->SensitivityAim =
        Preferences::GetFloat(OptionKeys::AimSensitivity, data->_userDefaults[Setting::AimSensitivity].DefaultFloat);
    menu->SetWeaponCameraFov(Preferences::GetInt(OptionKeys::WeaponFov, defaults.DefaultWeaponFoV));
    menu->imv = Preferences::GetBool(OptionKeys::InvertVertical);
    menu->imh = Preferences::GetBool(OptionKeys::InvertHorizontal);
    SetFrameActive(Preferences::GetBool(OptionKeys::ShowFrameRate, defaults.DefaultShowFrameRate));

    // A match that was not reached through the lobby has had none of these applied yet.
    engine::AudioListener::SetVolume(Preferences::GetFloat(OptionKeys::Volume, defaults.DefaultVolume));
    OnChangeQuality(Preferences::GetInt(OptionKeys::Quality, defaults.DefaultQualityLevel));
    OnChangeAniso(Preferences::GetInt(OptionKeys::Anisotropy, defaults.DefaultAnisoTropic));
    OnCrhAb(Preferences::GetBool(OptionKeys::ChromaticAberration));
    SGSR(PropertiesKeys::GetInt(Setting::FSR));
}

void kx_UIReferences::SetGraphics() {
    SSAO(PropertiesKeys::GetBool(Setting::SSAO));
    OnHideMobileControls(PropertiesKeys::GetBool(Setting::HideMobileControls));
    SetVolumetricLighting(PropertiesKeys::GetBool(Setting::VolumetricLighting));
    OnBloom(PropertiesKeys::GetBool(Setting::Bloom));
    OnMotionBlurchanged(PropertiesKeys::GetFloat(Setting::MotionBlur));
    OnPotatoMode(PropertiesKeys::GetBool(Setting::PotatoMode));
    OnBulletDecals(PropertiesKeys::GetBool(Setting::BulletDecals));
    OnAntialiasing(PropertiesKeys::GetBool(Setting::Antialiasing));
    OnChangeShadowType(PropertiesKeys::GetInt(Setting::ShadowType));
    OnChangeShadowQuality(PropertiesKeys::GetInt(Setting::ShadowQuality));
    // Also sets the weapon camera and OptionKeys::WeaponFov, so after a LoadSettings this value
    // replaces the one loaded there.
    OnGunFovChannge(PropertiesKeys::GetFloat(Setting::FOV));
    OnMouseCapture(PropertiesKeys::GetBool(Setting::MouseCapture));
    OnResolutionScaleChange(PropertiesKeys::GetFloat(Setting::ResolutionScale));
}

void kx_UIReferences::OnSensitivityChannge(float value) {
    kx_RoomMenu::Instance()->m_sensitive = value;
    Preferences::SetFloat(OptionKeys::Sensitivity, value);
}

void kx_UIReferences::OnAimSensitivityChannge(float value) {
    kx_RoomMenu::Instance()->SensitivityAim = value;
    Preferences::SetFloat(OptionKeys::AimSensitivity, value);
}

// The camera and OptionKeys::WeaponFov get a whole number, cut off and not rounded: 67.8 becomes
// 67. Setting::FOV keeps 67.8.
void kx_UIReferences::OnGunFovChannge(float value) {
    kx_RoomMenu::Instance()->SetWeaponCameraFov(static_cast<int>(value));
    Preferences::SetInt(OptionKeys::WeaponFov, static_cast<int>(value));
    Store(Setting::FOV, value);
}

// Takes 0 to 100, while the listener and the preferences hold the fraction: 80 becomes 0.8.
void kx_UIReferences::OnVolumeChannge(float value) {
    engine::AudioListener::SetVolume(value / FullVolume);
    Preferences::SetFloat(OptionKeys::Volume, value / FullVolume);
}

void kx_UIReferences::OnChangeQuality(int id) {
    engine::Graphics::SetQualityLevel(id);
    Preferences::SetInt(OptionKeys::Quality, id);
}

// Only the applied value is limited. An id of 5 sets the engine to 2, but 5 is what gets stored
// and comes back on the next load.
void kx_UIReferences::OnChangeAniso(int id) {
    Settings().anisotropicFiltering = ChoiceOrLast(id, ForcedAnisotropy);
    Preferences::SetInt(OptionKeys::Anisotropy, id);
}

// Written under both keys; SetGraphics reads the one behind Store.
void kx_UIReferences::OnResolutionScaleChange(float value) {
    Settings().renderScale = value;
    Preferences::SetFloat(OptionKeys::ResolutionScale, value);
    Store(Setting::ResolutionScale, value);
}

// An id outside 0 to 5 leaves the current upscaling as it is but is still stored.
void kx_UIReferences::SGSR(int id) {
    if (id >= 0 && id <= StrongestUpscaling) Settings().upscaling = id;
    Store(Setting::FSR, id);
}

void kx_UIReferences::SetFrameActive(bool active) {
    FrameRateUI->SetActive(active);
    FrameRateBackground->SetActive(active);
    Preferences::SetBool(OptionKeys::ShowFrameRate, active);
}

// ChrAberration mirrors the engine setting, so both have to change together.
void kx_UIReferences::OnCrhAb(bool on) {
    ChrAberration = Settings().chromaticAberration = on;
    Preferences::SetBool(OptionKeys::ChromaticAberration, on);
}

// The engine gets at most 1, so 1.4 is applied as 1; the preferences keep 1.4.
void kx_UIReferences::OnMotionBlurchanged(float amount) {
    Settings().motionBlur = engine::Clamp01(amount);
    Preferences::SetFloat(OptionKeys::MotionBlur, amount);
    Store(Setting::MotionBlur, amount);
}

void kx_UIReferences::SetMotionBlur(bool on) {
    useMotionBlur = on;
    Preferences::SetBool(OptionKeys::MotionBlur, on);
}

// Also moves the toggle, for calls that do not come from it. SetOnWithoutNotify does so without
// raising the toggle's own change event, which could call back into this method.
void kx_UIReferences::SetMuteVoiceChat(bool mute) {
    if (MuteVoiceToggle) MuteVoiceToggle->SetOnWithoutNotify(mute);
    Preferences::SetBool(OptionKeys::MuteVoice, mute);
}

void kx_UIReferences::SetPushToTalk(bool on) {
    if (PushToTalkToggle) PushToTalkToggle->SetOnWithoutNotify(on);
    Preferences::SetBool(OptionKeys::PushToTalk, on);
}

void kx_UIReferences::SSAO(bool on) {
    Settings().ambientOcclusion = on;
    Store(Setting::SSAO, on);
}

void kx_UIReferences::OnHideMobileControls(bool hide) {
    Store(Setting::HideMobileControls, hide);
}

// Empty entries are skipped, and the choice is stored even if there are no lights.
void kx_UIReferences::SetVolumetricLighting(bool on) {
    for (const auto& light : volumetricLights_) {
        if (light) light->SetActive(on);
    }
    Store(Setting::VolumetricLighting, on);
}

// The engine takes a strength, so the switch turns into 0.1 or 0, while the stored value stays a
// bool.
void kx_UIReferences::OnBloom(bool on) {
    Settings().bloom = on ? BloomIntensity : 0.0f;
    Store(Setting::Bloom, on);
}

// Works the other way round: on takes post-processing away. Inactive cameras are included, so one
// that is switched on later follows the choice too.
void kx_UIReferences::OnPotatoMode(bool on) {
    for (const auto& camera : engine::FindAll<engine::Camera>(engine::Inactive::Include)) camera->postProcessing = !on;
}

void kx_UIReferences::OnBulletDecals(bool on) {
    Store(Setting::BulletDecals, on);
}

void kx_UIReferences::OnAntialiasing(bool on) {
    Settings().antialiasing = on;
    Store(Setting::Antialiasing, on);
}

// Soft counts as the last choice, so an id out of range gives soft shadows, while the id itself is
// stored unchanged.
void kx_UIReferences::OnChangeShadowType(int id) {
    Settings().shadows = static_cast<engine::ShadowType>(ChoiceOrLast(id, static_cast<int>(engine::ShadowType::Soft)));
    Store(Setting::ShadowType, id);
}

// Id 2 gives resolution 2048, distance 70 and 2 cascades. An id of -1 or 9 falls to the last
// level, 4096 with 120 and 4.
void kx_UIReferences::OnChangeShadowQuality(int id) {
    const ShadowLevel& level = ShadowLevels[ChoiceOrLast(id, ShadowLevels.size() - 1)];
    Settings().shadowResolution = level.resolution;
    Settings().shadowDistance = level.distance;
    Settings().shadowCascades = level.cascades;
    Store(Setting::ShadowQuality, id);
}

// Where capture is not supported, nothing is applied and the stored choice stays as it was.
void kx_UIReferences::OnMouseCapture(bool on) {
    if (!engine::MouseCapture::IsSupported()) return;
    engine::MouseCapture::SetEnabled(on);
    Store(Setting::MouseCapture, on);
}
