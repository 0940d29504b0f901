/*
 * Drives the plain menu's screens: it swaps windows, opens pop-ups, fills the room list and writes
 * the options for a new room. The choices themselves live in the kx_Lobby singleton; an arrow or
 * toggle changes the controller's value, and for the arrows the matching text is then written from
 * it. FullSetUp writes those texts and controls in one pass, and runs again when the language
 * changes. Volume, music, sensitivity and graphics values are held in this component between
 * LoadSettings, which reads them from the preferences, and Save, which writes them back.
 * LoadSettings has to run before FullSetUp for the sliders and dropdowns to show the stored
 * values.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/widgets.h"
#include "game/accounts/services/level_manager.h"
#include "game/ground/audio/audio_controller.h"
#include "game/ground/localization/localization.h"
#include "game/ground/localization/shown_names.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/property_keys.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/settings/option_keys.h"
#include "game/lobby/menu/lobby_field.h"
#include "game/lobby/plain/lobby.h"
#include "game/lobby/plain/room_info.h"
#include "game/match/operators/player_selector_data.h"
#include "game/player/loadouts/class_manager.h"
#include "online/accounts/keystile_data_base.h"

using online::Network;

namespace {

// Shared by ShowDisconnection and ShowJoinFailure, which both put a reason into this text and show
// it in the same dialog.
constexpr const char* DisconnectText = "disconnectcause";
/// The add-on that opens the operators.
constexpr int OperatorAddon = 10;
constexpr const char* BackVolumeKey = "krta.settings.backvolume";
/// Set when the player was kicked from his last match.
constexpr const char* KickKey = "Kick";
/// The in-match options keep the volume in percent.
constexpr float Percent = 100.0f;

// Asks the localization at every call and keeps nothing, so a text written after a language change
// comes out in the new language.
std::string Localized(std::string_view key) {
    return kx_Localization::Instance()->GetText(key);
}

std::string Plural(std::string_view key) {
    return kx_Localization::Instance()->GetTextPlural(key);
}

}  // namespace

REGISTER_COMPONENT(kx_LobbyUI);

// UIRoot is required because the loops over windows and pop-ups use it without a null check.
void kx_LobbyUI::Window::Describe(engine::Type<Window>& type) {
    type.Field("Name", &Window::Name).Field("UIRoot", &Window::UIRoot, engine::Required);
}

// None of these parts is required: ShowNewLevel tests each before it writes to it, so a menu may
// leave out the icon, the name or the whole notice.
void kx_LobbyUI::LevelUI::Describe(engine::Type<LevelUI>& type) {
    type.Field("Root", &LevelUI::Root).Field("Icon", &LevelUI::Icon).Field("LevelNameText", &LevelUI::LevelNameText);
}

// Fields marked Required are used below without a null check, while the other references are
// tested first; a field that loses the mark needs such a test wherever it is used. The strings are
// registered apart from the members, so renaming a member in code does not rename what is
// registered here.
void kx_LobbyUI::Describe(engine::Type<kx_LobbyUI>& type) {
    type.Field("windows", &kx_LobbyUI::windows)
        .Field("popUpWindows", &kx_LobbyUI::popUpWindows)
        .Field("TopBar", &kx_LobbyUI::TopBar)
        .Field("LoadingScreen", &kx_LobbyUI::LoadingScreen, engine::Required)
        .Field("LoadingScreenText", &kx_LobbyUI::LoadingScreenText, engine::Required)
        .Field("DisconnectCauseUI", &kx_LobbyUI::DisconnectCauseUI, engine::Required)
        .Field("DisconnectCauseText", &kx_LobbyUI::DisconnectCauseText, engine::Required)
        .Field("BlackScreen", &kx_LobbyUI::BlackScreen, engine::Required)
        .Field("FadeCurve", &kx_LobbyUI::FadeCurve)
        .Field("RoomListPanel", &kx_LobbyUI::RoomListPanel, engine::Required)
        .Field("RoomInfoPrefab", &kx_LobbyUI::RoomInfoPrefab, engine::Required)
        .Field("NoRoomText", &kx_LobbyUI::NoRoomText, engine::Required)
        .Field("PlayerNameText", &kx_LobbyUI::PlayerNameText)
        .Field("PasswordLogText", &kx_LobbyUI::PasswordLogText, engine::Required)
        .Field("MaxPlayerText", &kx_LobbyUI::MaxPlayerText, engine::Required)
        .Field("RoundTimeText", &kx_LobbyUI::RoundTimeText, engine::Required)
        .Field("GameModeText", &kx_LobbyUI::GameModeText, engine::Required)
        .Field("MaxKillsText", &kx_LobbyUI::MaxKillsText, engine::Required)
        .Field("MaxPingText", &kx_LobbyUI::MaxPingText, engine::Required)
        .Field("MapNameText", &kx_LobbyUI::MapNameText, engine::Required)
        .Field("MapPreviewImage", &kx_LobbyUI::MapPreviewImage, engine::Required)
        .Field("PlayerNameField", &kx_LobbyUI::PlayerNameField, engine::Required)
        .Field("RoomNameField", &kx_LobbyUI::RoomNameField, engine::Required)
        .Field("PassWordField", &kx_LobbyUI::PassWordField, engine::Required)
        .Field("RoomPasswordField", &kx_LobbyUI::RoomPasswordField, engine::Required)
        .Field("StaffPasswordField", &kx_LobbyUI::StaffPasswordField, engine::Required)
        .Field("WithBotsToggle", &kx_LobbyUI::WithBotsToggle, engine::Required)
        .Field("AutofireToggle", &kx_LobbyUI::AutofireToggle)
        .Field("FriendlyFireToggle", &kx_LobbyUI::FriendlyFireToggle)
        .Field("RoundsToggle", &kx_LobbyUI::RoundsToggle)
        .Field("ServersDropdown", &kx_LobbyUI::ServersDropdown)
        .Field("QualityDropdown", &kx_LobbyUI::QualityDropdown)
        .Field("AnisoDropdown", &kx_LobbyUI::AnisoDropdown)
        .Field("ClassButtons", &kx_LobbyUI::ClassButtons)
        .Field("AddonButtons", &kx_LobbyUI::AddonButtons)
        .Field("LevelIcon", &kx_LobbyUI::LevelIcon)
        .Field("LevelText", &kx_LobbyUI::LevelText)
        .Field("m_LevelUI", &kx_LobbyUI::m_LevelUI)
        .Action("OnChangeQuality", &kx_LobbyUI::OnChangeQuality)
        .Action("OnChangeAniso", &kx_LobbyUI::OnChangeAniso)
        .Action("OnChangeClass", &kx_LobbyUI::OnChangeClass)
        .Action("LoadLocalLevel", &kx_LobbyUI::LoadLocalLevel)
        .Action("ChangeServerCloud", &kx_LobbyUI::ChangeServerCloud)
        .Field("VolumeSlider", &kx_LobbyUI::VolumeSlider)
        .Field("MusicSlider", &kx_LobbyUI::MusicSlider)
        .Field("SensitivitySlider", &kx_LobbyUI::SensitivitySlider)
        .Action("ChangeVolume", &kx_LobbyUI::ChangeVolume)
        .Action("OnBackgroundVolume", &kx_LobbyUI::OnBackgroundVolume)
        .Action("ChangeSensitivity", &kx_LobbyUI::ChangeSensitivity)
        .Action("Save", &kx_LobbyUI::Save)
        .Action("ChangeWindow", &kx_LobbyUI::ChangeWindow)
        .Action("Home", &kx_LobbyUI::Home)
        .Action("ShowPopUpWindow", &kx_LobbyUI::ShowPopUpWindow)
        .Action("HidePopUpWindow", &kx_LobbyUI::HidePopUpWindow)
        .Action("EnterName", &kx_LobbyUI::EnterName)
        .Action("EnterPassword", &kx_LobbyUI::EnterPassword)
        .Action("OnEnterPassworld", &kx_LobbyUI::OnEnterPassworld)
        .Action("CreateRoom", &kx_LobbyUI::CreateRoom)
        .Action("AutoMatch", &kx_LobbyUI::AutoMatch)
        .Action("ChangeMap", &kx_LobbyUI::ChangeMap)
        .Action("ChangeMaxPlayer", &kx_LobbyUI::ChangeMaxPlayer)
        .Action("ChangeRoundTime", &kx_LobbyUI::ChangeRoundTime)
        .Action("ChangeMaxKills", &kx_LobbyUI::ChangeMaxKills)
        .Action("ChangeMaxPing", &kx_LobbyUI::ChangeMaxPing)
        .Action("ChangeGameMode", &kx_LobbyUI::ChangeGameMode)
        .Action("ChangeFriendlyFire", &kx_LobbyUI::ChangeFriendlyFire)
        .Action("ChangeGamePerRound", &kx_LobbyUI::ChangeGamePerRound)
        .Action("ChangeAutofire", &kx_LobbyUI::ChangeAutofire)
        .Action("QuitGame", &kx_LobbyUI::QuitGame)
        .Action("CloseDisconnection", &kx_LobbyUI::CloseDisconnection);
}

// A new language rewrites the option texts and the empty list's notice.
void kx_LobbyUI::OnCreate() {
    // The handler captures this component, which is why it is added under `this` as its owner:
    // OnDestroy removes it by the same key.
    kx_Localization::Instance()->OnLanguageChange.Add(this, [this](const auto&) {
        // FullSetUp reads the maps from the game data, so a language change that comes before the
        // data is cached is passed over.
        if (!kx_GameData::isDataCached) return;
        FullSetUp();
        NoRoomText->text = Localized("norooms");
    });
}

void kx_LobbyUI::OnDestroy() {
    // Without this, a language change after the menu is gone would call a handler that still
    // points to it.
    kx_Localization::Instance()->OnLanguageChange.RemoveAll(this);
}

// Two names may share a window, so the others are hidden before that one is shown.
namespace {

/// A name that no window has is a misspelling in code or content; it is logged.
bool Known(const List<kx_LobbyUI::Window>& windows, const std::string& name, const char* kind) {
    if (windows.Find([&](const kx_LobbyUI::Window& each) { return each.Name == name; })) return true;
    Log::Error("No {} is named '{}'", kind, name);
    return false;
}

}  // namespace

void kx_LobbyUI::ChangeWindow(const std::string& window) {
    // The result is only logged, not acted on: with an unknown name the loops below hide every
    // window and show none, and currentWindow still takes that name.
    Known(windows, window, "window");
    // One loop doing both would depend on the order of the list. If "a" and "b" share a root and
    // "a" is asked for, it would show the root at "a" and hide it again at "b".
    for (const Window& each : windows)
        if (each.Name != window) each.UIRoot->SetActive(false);
    for (const Window& each : windows)
        if (each.Name == window) each.UIRoot->SetActive(true);
    if (TopBar) TopBar->SetActive(true);
    currentWindow = window;
}

void kx_LobbyUI::Home() {
    // Offline there are no rooms to list, so the "host" window takes the place of "home".
    OfflineState::Game() ? OfflineHome() : ChangeWindow("home");
}

void kx_LobbyUI::ShowPopUpWindow(const std::string& popUp) {
    // An unknown name changes nothing here. A known one is shown on top of whatever is open, and
    // the other pop-ups stay as they are, so several can be open together.
    if (!Known(popUpWindows, popUp, "pop-up")) return;
    for (const Window& each : popUpWindows)
        if (each.Name == popUp) each.UIRoot->SetActive(true);
}

void kx_LobbyUI::HidePopUpWindow(const std::string& popUp) {
    if (!Known(popUpWindows, popUp, "pop-up")) return;
    for (const Window& each : popUpWindows)
        if (each.Name == popUp) each.UIRoot->SetActive(false);
}

void kx_LobbyUI::HideAll() {
    // Leaves currentWindow alone, so it still names the window that was last chosen. The loading
    // screen, the disconnection dialog and the black layer are not touched either.
    if (TopBar) TopBar->SetActive(false);
    for (const Window& each : windows) each.UIRoot->SetActive(false);
    for (const Window& each : popUpWindows) each.UIRoot->SetActive(false);
}

void kx_LobbyUI::InitialSetup() {
    // The layer is made opaque before the windows are hidden, so the menu starts out black. It
    // stays so until DoBlackFade is called with `fadeIn` false.
    BlackScreen->Self().SetActive(true);
    BlackScreen->alpha = 1.0f;
    HideAll();
}

void kx_LobbyUI::FullSetUp() {
    kx_Lobby& lobby = Lobby();
    ShowMap();
    ShowRegion();
    MaxPlayerText->text = engine::Format("{0} {1}", lobby.maxPlayers[lobby.players], Plural("player"));
    // Round times are kept in seconds and shown in minutes: 600 is shown as 10 and the word for
    // minutes.
    RoundTimeText->text =
        engine::ToString(lobby.RoomTime[lobby.r_Time] / 60) + engine::Format(" {0}", Plural("minute"));
    const int ping = lobby.MaxPing[lobby.CurrentMaxPing];
    MaxPingText->text = ping == 0 ? Localized("nolimit") : engine::Format("{0} ms", ping);
    // The goal and the mode's options are looked up through the selected mode, so they are written
    // only when there is a mode to select.
    if (!lobby.GameModes.empty()) {
        MaxKillsText->text = lobby.GetSelectedGoalFullName();
        GameModeText->text = ShownModeName(lobby.GetSelectedGameMode().gameMode);
        ShowModeOptions();
    }
    // From here on the controls are set without notifying. They are being brought in line with
    // values already chosen, and a notification would run the change handlers as though the player
    // had touched them.
    if (AutofireToggle) AutofireToggle->SetOnWithoutNotify(lobby.Autofire);
    if (FriendlyFireToggle) FriendlyFireToggle->SetOnWithoutNotify(lobby.FriendlyFire);
    if (RoundsToggle) RoundsToggle->SetOnWithoutNotify(lobby.GamePerRounds);
    if (VolumeSlider) VolumeSlider->SetValueWithoutNotify(m_volume);
    if (MusicSlider) MusicSlider->SetValueWithoutNotify(BackgroundVolume);
    if (SensitivitySlider) SensitivitySlider->SetValueWithoutNotify(m_sensitive);
    if (QualityDropdown) {
        List<std::string> names;
        for (const std::string& name : engine::Graphics::QualityNames()) names.Add(engine::ToUpper(name));
        QualityDropdown->SetOptions(std::move(names));
        QualityDropdown->SetValueWithoutNotify(m_currentQuality);
    }
    if (AnisoDropdown) AnisoDropdown->SetValueWithoutNotify(m_stropic);
    // Uses ShowClass rather than OnChangeClass, so that showing the saved class does not choose it
    // again.
    ShowClass(static_cast<int>(kx_Extensions::GetSavePlayerClass()));
    ShowLevel();
    // A list of ten buttons or fewer has no index 10 and is passed over. Offline the button keeps
    // the state it already has.
    if (!OfflineState::Game() && AddonButtons.HasIndex(OperatorAddon) && AddonButtons[OperatorAddon]) {
        const auto catalogue = KRTA::PlayerSelector::kx_PlayerSelectorData::Instance();
        AddonButtons[OperatorAddon]->SetActive(catalogue->PlayerSelectorMode == KRTA::PlayerSelector::PSType::InLobby);
    }
    // The first add-on is shown anew, so that it takes the layout of the texts written above.
    if (!AddonButtons.empty() && AddonButtons[0]) {
        AddonButtons[0]->SetActive(false);
        AddonButtons[0]->SetActive(true);
    }
}

void kx_LobbyUI::ShowLevel() {
    const LevelInfo* level = kx_LevelManager::Instance()->GetLevel();
    if (!level) return;
    if (LevelIcon) LevelIcon->SetSprite(level->Icon);
    if (LevelText) LevelText->text = level->Label();
}

void kx_LobbyUI::ShowNewLevel() {
    const auto ladder = kx_LevelManager::Instance();
    // Refresh is called for a new level even when there is no level data or no notice to show it
    // in; GetInfo is called in either case. The level is read for the notice before Refresh runs.
    if (ladder->isNewLevel) {
        if (const LevelInfo* level = ladder->GetLevel(); level && m_LevelUI.Root) {
            m_LevelUI.Root->SetActive(true);
            if (m_LevelUI.Icon) m_LevelUI.Icon->SetSprite(level->Icon);
            if (m_LevelUI.LevelNameText) m_LevelUI.LevelNameText->text = level->Name;
        }
        ladder->Refresh();
    }
    ladder->GetInfo();
}

void kx_LobbyUI::OnChangeClass(int classID) {
    ShowClass(classID);
    kx_ClassManager::Choose(static_cast<PlayerClass>(classID));
}

void kx_LobbyUI::ShowClass(int classID) {
    // A class's id is its button's place in the list, so the order of ClassButtons must follow the
    // values of PlayerClass. Each button is set again, which frees the one chosen before.
    for (int id = 0; id < ClassButtons.Count(); ++id)
        if (ClassButtons[id]) ClassButtons[id]->interactable = id != classID;
}

void kx_LobbyUI::OnChangeQuality(int id) {
    // The level has to be in use before the anisotropy is read back below, because that value is
    // taken from the graphics settings as they stand after the switch.
    engine::Graphics::UseQualityLevel(id);
    // The match applies each of the level's settings on its own, so they are stored with the choice.
    kx_GameData::StoreQualityLevel(id);
    m_currentQuality = id;
    m_stropic = engine::Graphics::Settings().anisotropicFiltering;
    // Set without notifying, so that OnChangeAniso does not run for a value that came with the
    // quality level.
    if (AnisoDropdown) AnisoDropdown->SetValueWithoutNotify(m_stropic);
}

void kx_LobbyUI::OnChangeAniso(int id) {
    // A negative id is applied as 0, which is off.
    engine::Graphics::Settings().anisotropicFiltering = std::max(0, id);
    m_stropic = id;
}

void kx_LobbyUI::ShowRegion() {
    if (!ServersDropdown) return;
    // With a fixed region there is nothing to choose, so the dropdown is hidden. This and the
    // other early returns leave PendingRegion as it was.
    if (!Network::Settings().fixedRegion.empty()) return ServersDropdown->Self().SetActive(false);
    const std::string stored = engine::Preferences::GetString(kx_LobbyField::RegionKey);
    const auto code = engine::ParseEnum<ServerRegionCode>(stored);
    // Nothing stored, or a text that names no region code, leaves the dropdown at its present
    // entry.
    if (!code) return;
    // The code is turned into a place in the dropdown, which is also the form PendingRegion keeps.
    // Not notifying matters here: the region is only being shown, and must not be taken as the
    // player's request to change it.
    ServersDropdown->SetValueWithoutNotify(kx_LobbyField::DropdownOfRegion(*code));
    ServersDropdown->Refresh();
    Lobby().PendingRegion = kx_LobbyField::DropdownOfRegion(*code);
}

void kx_LobbyUI::ShowMap() {
    const auto& scenes = kx_GameData::Instance()->AllScenes;
    const int index = Lobby().CurrentScene;
    // An index outside the map list leaves the name and picture of the map shown before.
    if (!scenes.HasIndex(index)) return;
    MapNameText->text = scenes[index].ShowName;
    MapPreviewImage->SetSprite(scenes[index].Preview);
    // A map without a preview hides the image, so no empty picture is left on the panel.
    MapPreviewImage->Self().SetActive(static_cast<bool>(scenes[index].Preview));
}

void kx_LobbyUI::ShowModeOptions() {
    const GameMode mode = Lobby().GetSelectedGameMode().gameMode;
    // Bots are offered for these two modes alone. Only the toggle's visibility changes here, not
    // its value.
    WithBotsToggle->Self().SetActive(mode == GameMode::FFA || mode == GameMode::TDM);
}

// "plus" means the previous map and the next of everything else.
void kx_LobbyUI::ChangeMap(bool plus) {
    kx_Lobby& lobby = Lobby();
    // The direction is turned round: with five maps and index 0, `plus` true steps back and wraps
    // to 4, while false goes on to 1.
    lobby.CurrentScene = StepOption(lobby.CurrentScene, kx_GameData::Instance()->AllScenes.Count(), !plus);
    ShowMap();
}

void kx_LobbyUI::ChangeMaxPlayer(bool plus) {
    kx_Lobby& lobby = Lobby();
    lobby.players = StepOption(lobby.players, lobby.maxPlayers.Count(), plus);
    MaxPlayerText->text = engine::Format("{0} {1}", lobby.maxPlayers[lobby.players], Plural("player"));
}

void kx_LobbyUI::ChangeRoundTime(bool plus) {
    kx_Lobby& lobby = Lobby();
    lobby.r_Time = StepOption(lobby.r_Time, lobby.RoomTime.Count(), plus);
    RoundTimeText->text =
        engine::ToString(lobby.RoomTime[lobby.r_Time] / 60) + engine::Format(" {0}", Plural("minute"));
}

void kx_LobbyUI::ChangeMaxKills(bool plus) {
    kx_Lobby& lobby = Lobby();
    // The count comes from the selected mode's own goals, so the same index can mean another goal,
    // or none, in a different mode.
    lobby.CurrentGameGoal =
        StepOption(lobby.CurrentGameGoal, lobby.GetSelectedGameMode().GameGoalsOptions.Count(), plus);
    MaxKillsText->text = lobby.GetSelectedGoalFullName();
}

void kx_LobbyUI::ChangeMaxPing(bool fowr) {
    kx_Lobby& lobby = Lobby();
    lobby.CurrentMaxPing = StepOption(lobby.CurrentMaxPing, lobby.MaxPing.Count(), fowr);
    const int ping = lobby.MaxPing[lobby.CurrentMaxPing];
    // A limit of 0 stands for no limit and is shown in words; 150 is shown as "150 ms".
    MaxPingText->text = ping == 0 ? Localized("nolimit") : engine::Format("{0} ms", ping);
}

void kx_LobbyUI::ChangeGameMode(bool plus) {
    kx_Lobby& lobby = Lobby();
    lobby.CurrentGameMode = StepOption(lobby.CurrentGameMode, lobby.GameModes.Count(), plus);
    // The goal index belongs to the mode just left. Index 3 of four goals would lie outside a mode
    // that has two, so it goes back to the first before the goal's name is read below.
    lobby.CurrentGameGoal = 0;
    ShowModeOptions();
    MaxKillsText->text = lobby.GetSelectedGoalFullName();
    GameModeText->text = ShownModeName(lobby.GetSelectedGameMode().gameMode);
}

void kx_LobbyUI::ChangeFriendlyFire(bool on) {
    Lobby().FriendlyFire = on;
}

void kx_LobbyUI::ChangeGamePerRound(bool on) {
    Lobby().GamePerRounds = on;
}

void kx_LobbyUI::ChangeAutofire(bool on) {
    Lobby().Autofire = on;
}

// A staff name needs its password here too; any other name is taken as typed, brackets and all.
void kx_LobbyUI::EnterName() {
    // Line breaks go first, so a name made of nothing else counts as empty and is ignored.
    const std::string name = kx_LobbyField::WithoutLineBreaks(PlayerNameField->text);
    if (name.empty()) return;
    if (kx_GameData::Instance()->CheckPlayerName(name) != kx_GameData::NameIsStaff) return Lobby().SetPlayerName(name);
    // The name waits in the controller while the password is asked for; Lobby().EnterPassword
    // checks the password against the name kept there.
    Lobby().CachePlayerName = name;
    StaffPasswordField->SetTextWithoutNotify("");
    ShowPopUpWindow("user password");
}

void kx_LobbyUI::EnterPassword() {
    // The answer comes later, when this menu may already be destroyed, so the handler tests `life`
    // before it touches any member. A refused password empties the field and leaves the pop-up
    // open for another try.
    Lobby().EnterPassword(StaffPasswordField->text, [this, life = Life()](bool confirmed) {
        if (!life.Alive()) return;
        StaffPasswordField->SetTextWithoutNotify("");
        if (confirmed) HidePopUpWindow("user password");
    });
}

void kx_LobbyUI::CheckRoomPassword(const online::RoomInfo& room) {
    // The controller has to know the room before the pop-up opens, since OnEnterPassworld passes
    // on the password alone. The field and the message are emptied so that nothing from an earlier
    // room is left.
    Lobby().CheckRoomPassword(room);
    RoomPasswordField->SetTextWithoutNotify("");
    PasswordLogText->text.clear();
    ShowPopUpWindow("password");
}

void kx_LobbyUI::OnEnterPassworld() {
    // On false the pop-up stays open with the message in it, and the typed text is kept for
    // correction.
    if (!Lobby().SetRoomPassworld(RoomPasswordField->text)) {
        PasswordLogText->text = LocalizedText("wrongroompassword");
        return;
    }
    HidePopUpWindow("password");
}

void kx_LobbyUI::CreateRoom() {
    Lobby().CreateRoom();
}

void kx_LobbyUI::AutoMatch() {
    Lobby().AutoMatch();
}

// Quitting also forgets the remembered login, so that the next start asks again.
void kx_LobbyUI::QuitGame(bool b) {
    // False is the answer of a player who stays, and leads back to the home window.
    if (b) {
        online::kx_KeystileDataBase::Instance()->DeleteRememberCredentials();
        return Lobby().SignOut();
    }
    Home();
}

// A stored volume above 1 was written in percent by the in-match options.
void kx_LobbyUI::LoadSettings() {
    const auto& defaults = kx_GameData::Instance()->DefaultSettings;
    const float stored = engine::Preferences::GetFloat(OptionKeys::Volume, defaults.DefaultVolume);
    // A stored 80 becomes 0.8, while a stored 0.8 is taken as it is.
    m_volume = stored > 1 ? stored / Percent : stored;
    // With nothing stored, the value the component already holds is the default, so it can differ
    // between menus.
    BackgroundVolume = engine::Preferences::GetFloat(BackVolumeKey, BackgroundVolume);
    m_sensitive = engine::Preferences::GetFloat(OptionKeys::Sensitivity, defaults.DefaultSensitivity);
    m_currentQuality = engine::Preferences::GetInt(OptionKeys::Quality, defaults.DefaultQualityLevel);
    m_stropic = engine::Preferences::GetInt(OptionKeys::Anisotropy, defaults.DefaultAnisoTropic);
    // Only the two volumes are applied here. Sensitivity, quality and anisotropy are just held,
    // for FullSetUp to show and Save to write.
    engine::AudioListener::SetVolume(m_volume);
    if (const auto audio = kx_AudioController::Instance()) audio->BackgroundVolume(BackgroundVolume);
    ShowNewLevel();

    // Why the last match ended, if it was not the player's own doing.
    if (engine::Preferences::GetInt(KickKey) == 1) ShowPopUpWindow("kicked");
    // Cleared whether or not it was set, so the notice appears once and not at every return to the
    // menu.
    engine::Preferences::SetInt(KickKey, 0);
    const auto bus = kx_RealtimeNetwork::Instance();
    if (OfflineState::Game() || !bus) return;
    // The flag is read and cleared in one step, for the same reason. Both kinds of kick are
    // tested, so two notices can open at once.
    if (std::exchange(bus->hasPingKick, false)) ShowPopUpWindow("ping kick");
    if (std::exchange(bus->hasAFKKick, false)) ShowPopUpWindow("afk kick");
}

void kx_LobbyUI::Save() {
    // Until this runs, changes to the volumes and the sensitivity are held only in this
    // component's fields; the last call then asks the preferences to save what was set.
    engine::Preferences::SetFloat(OptionKeys::Volume, m_volume);
    engine::Preferences::SetFloat(BackVolumeKey, BackgroundVolume);
    engine::Preferences::SetFloat(OptionKeys::Sensitivity, m_sensitive);
    engine::Preferences::SetInt(OptionKeys::Quality, m_currentQuality);
    engine::Preferences::SetInt(OptionKeys::Anisotropy, m_stropic);
    engine::Preferences::Save();
}

void kx_LobbyUI::OnBackgroundVolume(float v) {
    BackgroundVolume = v;
    // The music follows the slider at once, unlike ChangeVolume, which only keeps its value.
    if (const auto audio = kx_AudioController::Instance()) audio->BackgroundVolume(v);
}

void kx_LobbyUI::ClearRoomList() {
    for (const auto& row : CacheRoomList) {
        // A row may already be gone. The others are hidden before they are destroyed, so an old
        // row is out of sight however soon the destruction takes effect.
        if (!row) continue;
        row->SetActive(false);
        engine::Destroy(row);
    }
    CacheRoomList.clear();
}

// Server-mode rooms first; the room that this player has just made is not offered to him.
void kx_LobbyUI::InstanceRoomList() {
    ClearRoomList();
    const kx_Lobby& lobby = Lobby();
    // The pointers lead into the controller's cachedRoomList. They hold because the map is not
    // changed while the rows are made, and they are not kept after this method.
    List<const online::RoomInfo*> rooms;
    for (const auto& [name, room] : lobby.cachedRoomList)
        if (name != lobby.justCreatedRoomName) rooms.Add(&room);
    // The stable form keeps the map's order by name within both groups: with B and D in server
    // mode, A, B, C, D becomes B, D, A, C. A room without the property counts as not in server
    // mode.
    std::ranges::stable_partition(rooms,
                                  [](const auto* room) { return room->properties.Get(RoomKeys::ServerMode, false); });
    for (const online::RoomInfo* room : rooms) {
        const Ref<Object> row = engine::InstantiateUnder(RoomInfoPrefab, RoomListPanel);
        row->SetActive(true);
        row->GetComponent<kx_RoomInfo>()->GetInfo(*room);
        CacheRoomList.Add(row);
    }
    NoRoomText->text = Localized("norooms");
    // Tests the filtered list, so the notice also appears when the only room listed is the one
    // this player has just made.
    NoRoomText->Self().SetActive(rooms.empty());
}

void kx_LobbyUI::ShowDisconnection(const std::string& cause) {
    DisconnectCauseText->text = engine::Format(kx_Localization::Instance()->GetText(DisconnectText), cause);
    DisconnectCauseUI->SetActive(true);
}

void kx_LobbyUI::CloseDisconnection() {
    DisconnectCauseUI->SetActive(false);
    // The dialog also reports failed joins, after which the player may still be connected; closing
    // it then does nothing more.
    if (!Network::IsConnected()) Lobby().ConnectRealtime();
}

void kx_LobbyUI::ShowLoadingScreen(const std::string& text) {
    LoadingScreen->SetActive(true);
    LoadingScreenText->text = text;
}

void kx_LobbyUI::SetLoadingScreenText(const std::string& text) {
    // Changes the words only. A loading screen that is hidden stays hidden.
    LoadingScreenText->text = text;
}

// Text 41 holds the reason's place and "\n" written out where its lines break.
void kx_LobbyUI::ShowJoinFailure(const std::string& message) {
    // The line breaks are put in before the reason is, so the reason's own characters are not
    // rewritten. The reason is escaped as well, so that markup in it is shown as text.
    const std::string text = engine::Replace(kx_Localization::Instance()->GetText(DisconnectText), "\\n", "\n");
    DisconnectCauseText->text = engine::Format(text, engine::EscapeRichText(message));
    DisconnectCauseUI->SetActive(true);
}

engine::RoutineHandle kx_LobbyUI::DoBlackFade(bool fadeIn, float seconds) {
    // The running fade is stopped first, since two routines would write the same alpha in turn.
    // The returned handle belongs to the new fade.
    fade_.Stop();
    fade_ = StartRoutine(BlackFade(fadeIn, seconds));
    return fade_;
}

Routine kx_LobbyUI::BlackFade(bool fadeIn, float seconds) {
    Object& layer = BlackScreen->Self();
    // The layer has to be active before its alpha rises, or the fade would not be seen.
    if (fadeIn) layer.SetActive(true);
    // Starting from the present alpha avoids a jump when a fade is cut short: a fade-out that
    // follows at 0.4 begins at 0.4, not at 1.
    const float from = BlackScreen->alpha, to = fadeIn ? 1.0f : 0.0f;
    for (float passed = 0.0f; passed < seconds; passed += Time::Delta()) {
        // With a linear curve, a fade from 0 to 1 over 2 seconds has an alpha of 0.25 after half a
        // second. For zero seconds the loop is skipped, so there is no division by zero and the
        // end value is set at once.
        BlackScreen->alpha = engine::Lerp(from, to, FadeCurve.Evaluate(passed / seconds));
        co_await engine::NextFrame();
    }
    // The loop ends without having drawn the last step, so the end value is written exactly. A
    // cleared layer is switched off only after that.
    BlackScreen->alpha = to;
    if (!fadeIn) layer.SetActive(false);
}
