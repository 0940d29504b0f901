#include "engine/audio/audio_listener.h"
#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "game/accounts/services/level_manager.h"
#include "game/accounts/session/data_base.h"
#include "game/ground/audio/audio_controller.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/settings/option_keys.h"
#include "game/lobby/menu/lobby_field.h"
#include "game/lobby/menu/lobby_ui_field.h"
#include "game/player/input/input.h"

using engine::Preferences;

namespace {

constexpr const char* BackVolumeKey = "krta.settings.backvolume";
constexpr const char* FrameRateOptionKey = "krta.game.frop";
constexpr const char* KickKey = "Kick";
constexpr float DefaultBackVolume = 0.5f;
constexpr float Percent = 100.0f;

bool GetFlag(const char* key, bool fallback = false) {
    return Preferences::GetInt(key, fallback ? 1 : 0) != 0;
}

void SetFlag(const char* key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
}

/// The in-match options keep the volume in percent, the menu as a fraction.
float StoredVolume(float fallback) {
    const float stored = Preferences::GetFloat(OptionKeys::Volume, fallback);
    return stored > 1 ? stored / Percent : stored;
}

}  // namespace

void kx_LobbyUIField::LoadSettings() {
    const auto data = kx_GameData::Instance();
    const auto& defaults = data->DefaultSettings;
    m_currentQuality = Preferences::GetInt(OptionKeys::Quality, defaults.DefaultQualityLevel);
    m_stropic = Preferences::GetInt(OptionKeys::Anisotropy, defaults.DefaultAnisoTropic);
    m_volume = StoredVolume(defaults.DefaultVolume);
    BackgroundVolume = Preferences::GetFloat(BackVolumeKey, DefaultBackVolume);
    m_sensitive = Preferences::GetFloat(OptionKeys::Sensitivity, defaults.DefaultSensitivity);
    AimSensitivity = Preferences::GetFloat(OptionKeys::AimSensitivity, defaults.DefaultSensitivityAim);
    m_WeaponFov = Preferences::GetInt(OptionKeys::WeaponFov, defaults.DefaultWeaponFoV);
    FrameRate = GetFlag(OptionKeys::ShowFrameRate, defaults.DefaultShowFrameRate);
    imv = GetFlag(OptionKeys::InvertVertical);
    imh = GetFlag(OptionKeys::InvertHorizontal);
    MuteVoice = GetFlag(OptionKeys::MuteVoice);
    PushToTalk = GetFlag(OptionKeys::PushToTalk);
    engine::AudioListener::SetVolume(m_volume);
    const auto& rates = defaults.FrameRateOptions;
    if (rates.Count() > 0) {
        const int option =
            std::clamp(Preferences::GetInt(FrameRateOptionKey, defaults.defaultFrameRate), 0, rates.Count() - 1);
        engine::Time::SetTargetFrameRate(rates[option]);
    }

    const bool online = !OfflineState::Game();
    if (Preferences::GetInt(KickKey) == 1) ShowPopUpWindow("kicked");
    const auto bus = kx_RealtimeNetwork::Instance();
    if (online && bus && std::exchange(bus->hasPingKick, false)) ShowPopUpWindow("ping kick");
    Preferences::SetInt(KickKey, 0);
    const auto lobby = kx_LobbyField::Instance();
    lobby->rememberMe = !Preferences::GetString(kx_LobbyField::RememberMeKey).empty();
    if (RememberMeToggle) RememberMeToggle->SetOnWithoutNotify(lobby->rememberMe);
    if (online && bus && std::exchange(bus->hasAFKKick, false)) ShowPopUpWindow("afk kick");
    kx_Input::Initialize();
    kx_Input::CheckGamePadRequired();

    const auto ladder = kx_LevelManager::Instance();
    if (ladder->isNewLevel) {
        if (const LevelInfo* level = ladder->GetLevel()) {
            if (LevelIcon) LevelIcon->SetSprite(level->Icon);
            if (LevelText) LevelText->text = level->Name;
        }
        ladder->Refresh();
    }
    ladder->GetInfo();
    if (const auto session = kx_DataBase::SignedIn()) data->VirtualCoins.UserCoins = session->LocalUser.Coins;
    ShowOptionValues();
}

void kx_LobbyUIField::ShowOptionValues() {
    if (QualitySelector) QualitySelector->SetValueWithoutNotify(m_currentQuality);
    if (AnisoSelector) AnisoSelector->SetValueWithoutNotify(m_stropic);
    if (VolumeSlider) VolumeSlider->SetValueWithoutNotify(m_volume * Percent);
    if (MusicSlider) MusicSlider->SetValueWithoutNotify(BackgroundVolume * Percent);
    if (SensitivitySlider) SensitivitySlider->SetValueWithoutNotify(m_sensitive);
    if (AimSensitivitySlider) AimSensitivitySlider->SetValueWithoutNotify(AimSensitivity);
    if (WeaponFovSlider) WeaponFovSlider->SetValueWithoutNotify(static_cast<float>(m_WeaponFov));
    if (FrameRateToggle) FrameRateToggle->SetOnWithoutNotify(FrameRate);
    if (IMVToggle) IMVToggle->SetOnWithoutNotify(imv);
    if (IMHToggle) IMHToggle->SetOnWithoutNotify(imh);
    if (MuteVoiceToggle) MuteVoiceToggle->SetOnWithoutNotify(MuteVoice);
    if (PushToTalkToggle) PushToTalkToggle->SetOnWithoutNotify(PushToTalk);
}

void kx_LobbyUIField::Save() {
    Preferences::SetInt(OptionKeys::Quality, m_currentQuality);
    Preferences::SetInt(OptionKeys::Anisotropy, m_stropic);
    Preferences::SetFloat(OptionKeys::Volume, m_volume);
    Preferences::SetFloat(BackVolumeKey, BackgroundVolume);
    Preferences::SetFloat(OptionKeys::Sensitivity, m_sensitive);
    Preferences::SetFloat(OptionKeys::AimSensitivity, AimSensitivity);
    Preferences::SetInt(OptionKeys::WeaponFov, m_WeaponFov);
    SetFlag(OptionKeys::ShowFrameRate, FrameRate);
    SetFlag(OptionKeys::InvertVertical, imv);
    SetFlag(OptionKeys::InvertHorizontal, imh);
    SetFlag(OptionKeys::MuteVoice, MuteVoice);
    SetFlag(OptionKeys::PushToTalk, PushToTalk);
    Preferences::Save();
}

void kx_LobbyUIField::OnChangeQuality(int id) {
    engine::Graphics::UseQualityLevel(id);
    // The match applies each of the level's settings on its own, so they are stored with the choice.
    kx_GameData::StoreQualityLevel(id);
    m_currentQuality = id;
    m_stropic = engine::Graphics::Settings().anisotropicFiltering;
    if (AnisoSelector) AnisoSelector->SetValueWithoutNotify(m_stropic);
}

void kx_LobbyUIField::OnChangeAniso(int id) {
    engine::Graphics::Settings().anisotropicFiltering = std::max(0, id);
    m_stropic = id;
}

void kx_LobbyUIField::ChangeVolume(float v) {
    m_volume = v / Percent;
    engine::AudioListener::SetVolume(m_volume);
}

void kx_LobbyUIField::OnBackgroundVolume(float v) {
    BackgroundVolume = v / Percent;
    if (const auto audio = kx_AudioController::Instance()) audio->BackgroundVolume(BackgroundVolume);
}

void kx_LobbyUIField::ChangeWeaponFov(float s) {
    m_WeaponFov = static_cast<int>(std::floor(s));
}

void kx_LobbyUIField::ForceController(bool force) {
    if (force) return kx_Input::ForceController();
    kx_Input::Initialize();
    kx_Input::CheckGamePadRequired();
}
