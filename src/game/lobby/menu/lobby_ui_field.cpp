/*
 * Runs the main menu's screen: windows, pop-ups, the message box, the loading screen, the black
 * fade, and the inputs that it hands on to kx_LobbyField. Describe ties the scene's objects and
 * the controls' actions to members by name, and since a scene may leave a reference empty, the
 * display methods test one before using it. Windows replace each other through ChangeWindow, while
 * pop-ups and the message box open through PlayIn and leave the current window alone. The
 * controller calls back here to show progress, failures and prompts, and it picks auto-match rooms
 * from this class's cachedRoomList.
 */
#include "game/lobby/menu/lobby_ui_field.h"

#include "engine/animation/animator.h"
#include "engine/platform/preferences.h"
#include "game/accounts/services/level_manager.h"
#include "game/accounts/session/data_base.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/settings/offline_state.h"
#include "game/lobby/menu/lobby_field.h"
#include "game/lobby/rooms/room_info_field.h"
#include "game/player/loadouts/class_manager.h"
#include "online/accounts/keystile_data_base.h"

using online::Network;

namespace {

// A window whose animator lacks this state still opens, just without the animation.
constexpr const char* ModalIn = "Modal Window In";
// Looked up in the windows list like any other name, so the scene needs an entry called this for
// showTopMenu to have an effect.
constexpr const char* TopMenuWindow = "top menu";
/// The fade of a window that asks for one takes half a second.
constexpr float WindowFadeSpeed = 2.0f;

std::string Localized(std::string_view key) {
    return kx_Localization::Instance()->GetText(key);
}

// The window is activated first, so it shows even when it has no animator. An empty reference is
// ignored, which lets callers pass optional windows unchecked.
void PlayIn(const Ref<Object>& window) {
    if (!window) return;
    window->SetActive(true);
    if (const auto animator = window->GetComponent<engine::Animator>(); animator && animator->HasState(ModalIn)) {
        animator->Play(ModalIn);
    }
}

}  // namespace

REGISTER_COMPONENT(kx_LobbyUIField);

// The strings are the names by which the engine knows these fields, so scene data that uses a name
// depends on its spelling here. The same holds for the two registrations below.
void kx_LobbyUIField::WindowUI::Describe(engine::Type<WindowUI>& type) {
    type.Field("Name", &WindowUI::Name)
        .Field("UIRoot", &WindowUI::UIRoot)
        .Field("isPersistent", &WindowUI::isPersistent)
        .Field("hidePersistents", &WindowUI::hidePersistents)
        .Field("playFadeInOut", &WindowUI::playFadeInOut)
        .Field("showTopMenu", &WindowUI::showTopMenu)
        .Field("Tab", &WindowUI::Tab);
}

void kx_LobbyUIField::PopUpWindows::Describe(engine::Type<PopUpWindows>& type) {
    type.Field("Name", &PopUpWindows::Name).Field("Window", &PopUpWindows::Window);
}

// Fields marked Transient hold state that arises while the menu runs, such as the current window
// and the volumes; the others are the references and texts that the scene supplies. A method that
// a control is to call by name has to be listed as an Action, with its spelling kept even where it
// is odd, as in OnEnterPassworld.
void kx_LobbyUIField::Describe(engine::Type<kx_LobbyUIField>& type) {
    type.Field("MainWindowName", &kx_LobbyUIField::MainWindowName)
        .Field("windows", &kx_LobbyUIField::windows)
        .Field("popUpWindows", &kx_LobbyUIField::popUpWindows)
        .Field("currentWindow", &kx_LobbyUIField::currentWindow, engine::Transient)
        .Field("FinishedSetup", &kx_LobbyUIField::FinishedSetup, engine::Transient)
        .Field("m_currentQuality", &kx_LobbyUIField::m_currentQuality, engine::Transient)
        .Field("m_volume", &kx_LobbyUIField::m_volume, engine::Transient)
        .Field("BackgroundVolume", &kx_LobbyUIField::BackgroundVolume, engine::Transient)
        .Field("m_sensitive", &kx_LobbyUIField::m_sensitive, engine::Transient)
        .Field("AimSensitivity", &kx_LobbyUIField::AimSensitivity, engine::Transient)
        .Field("m_WeaponFov", &kx_LobbyUIField::m_WeaponFov, engine::Transient)
        .Field("m_stropic", &kx_LobbyUIField::m_stropic, engine::Transient)
        .Field("LoadingScreen", &kx_LobbyUIField::LoadingScreen)
        .Field("LoadingText", &kx_LobbyUIField::LoadingText)
        .Field("BlackScreen", &kx_LobbyUIField::BlackScreen)
        .Field("BlackFade", &kx_LobbyUIField::BlackFade)
        .Field("FadeAlpha", &kx_LobbyUIField::FadeAlpha)
        .Field("FadeCurve", &kx_LobbyUIField::FadeCurve)
        .Field("ModalWindow", &kx_LobbyUIField::ModalWindow)
        .Field("ModalTitle", &kx_LobbyUIField::ModalTitle)
        .Field("ModalText", &kx_LobbyUIField::ModalText)
        .Field("NameWindow", &kx_LobbyUIField::NameWindow)
        .Field("NameInput", &kx_LobbyUIField::NameInput)
        .Field("StaffPasswordInput", &kx_LobbyUIField::StaffPasswordInput)
        .Field("RememberMeToggle", &kx_LobbyUIField::RememberMeToggle)
        .Field("PanelManager", &kx_LobbyUIField::PanelManager)
        .Field("ServersDropdown", &kx_LobbyUIField::ServersDropdown)
        .Field("RegionDropdown", &kx_LobbyUIField::RegionDropdown)
        .Field("RealtimeStaticticsUI", &kx_LobbyUIField::RealtimeStaticticsUI)
        .Field("DataBasePrefab", &kx_LobbyUIField::DataBasePrefab)
        .Field("PlayerNameText", &kx_LobbyUIField::PlayerNameText)
        .Field("RoomNameInput", &kx_LobbyUIField::RoomNameInput)
        .Field("PlayerCoinsText", &kx_LobbyUIField::PlayerCoinsText)
        .Field("LevelText", &kx_LobbyUIField::LevelText)
        .Field("LevelIcon", &kx_LobbyUIField::LevelIcon)
        .Field("Background", &kx_LobbyUIField::Background)
        .Field("ClassButtons", &kx_LobbyUIField::ClassButtons)
        .Field("OptionsWindows", &kx_LobbyUIField::OptionsWindows)
        .Field("ServerBrowser", &kx_LobbyUIField::ServerBrowser)
        .Field("RoomListPanel", &kx_LobbyUIField::RoomListPanel)
        .Field("RoomInfoPrefab", &kx_LobbyUIField::RoomInfoPrefab)
        .Field("NoRoomText", &kx_LobbyUIField::NoRoomText)
        .Field("RoomPasswordWindow", &kx_LobbyUIField::RoomPasswordWindow)
        .Field("RoomPasswordInput", &kx_LobbyUIField::RoomPasswordInput)
        .Field("PasswordMessageText", &kx_LobbyUIField::PasswordMessageText)
        .Field("MapPicture", &kx_LobbyUIField::MapPicture)
        .Field("PlayersSelector", &kx_LobbyUIField::PlayersSelector)
        .Field("TimeSelector", &kx_LobbyUIField::TimeSelector)
        .Field("ModeSelector", &kx_LobbyUIField::ModeSelector)
        .Field("GoalSelector", &kx_LobbyUIField::GoalSelector)
        .Field("MapSelector", &kx_LobbyUIField::MapSelector)
        .Field("MaxKillsText", &kx_LobbyUIField::MaxKillsText)
        .Field("PingText", &kx_LobbyUIField::PingText)
        .Field("WithBotsToggle", &kx_LobbyUIField::WithBotsToggle)
        .Field("CreatePasswordInput", &kx_LobbyUIField::CreatePasswordInput)
        .Field("QualitySelector", &kx_LobbyUIField::QualitySelector)
        .Field("AnisoSelector", &kx_LobbyUIField::AnisoSelector)
        .Field("VolumeSlider", &kx_LobbyUIField::VolumeSlider)
        .Field("MusicSlider", &kx_LobbyUIField::MusicSlider)
        .Field("SensitivitySlider", &kx_LobbyUIField::SensitivitySlider)
        .Field("AimSensitivitySlider", &kx_LobbyUIField::AimSensitivitySlider)
        .Field("WeaponFovSlider", &kx_LobbyUIField::WeaponFovSlider)
        .Field("FrameRateToggle", &kx_LobbyUIField::FrameRateToggle)
        .Field("IMVToggle", &kx_LobbyUIField::IMVToggle)
        .Field("IMHToggle", &kx_LobbyUIField::IMHToggle)
        .Field("MuteVoiceToggle", &kx_LobbyUIField::MuteVoiceToggle)
        .Field("PushToTalkToggle", &kx_LobbyUIField::PushToTalkToggle)
        .Action("ChangeWindow", &kx_LobbyUIField::ChangeWindow)
        .Action("Home", &kx_LobbyUIField::Home)
        .Action("ShowPopUpWindow", &kx_LobbyUIField::ShowPopUpWindow)
        .Action("HidePopUpWindow", &kx_LobbyUIField::HidePopUpWindow)
        .Action("ChangeOptionsWindow", &kx_LobbyUIField::ChangeOptionsWindow)
        .Action("HideModal", &kx_LobbyUIField::HideModal)
        .Action("Save", &kx_LobbyUIField::Save)
        .Action("ResetSettings", &kx_LobbyUIField::ResetSettings)
        .Action("OnChangeQuality", &kx_LobbyUIField::OnChangeQuality)
        .Action("OnChangeAniso", &kx_LobbyUIField::OnChangeAniso)
        .Action("ChangeVolume", &kx_LobbyUIField::ChangeVolume)
        .Action("OnBackgroundVolume", &kx_LobbyUIField::OnBackgroundVolume)
        .Action("ChangeSensitivity", &kx_LobbyUIField::ChangeSensitivity)
        .Action("ChangeAimSensitivity", &kx_LobbyUIField::ChangeAimSensitivity)
        .Action("ChangeWeaponFov", &kx_LobbyUIField::ChangeWeaponFov)
        .Action("OnChangeFrameRate", &kx_LobbyUIField::OnChangeFrameRate)
        .Action("OnChangeIMV", &kx_LobbyUIField::OnChangeIMV)
        .Action("OnChangeIMH", &kx_LobbyUIField::OnChangeIMH)
        .Action("OnChangeMuteVoice", &kx_LobbyUIField::OnChangeMuteVoice)
        .Action("OnChangePushToTalk", &kx_LobbyUIField::OnChangePushToTalk)
        .Action("ForceController", &kx_LobbyUIField::ForceController)
        .Action("EnterName", &kx_LobbyUIField::EnterName)
        .Action("EnterPassword", &kx_LobbyUIField::EnterPassword)
        .Action("OnEnterPassworld", &kx_LobbyUIField::OnEnterPassworld)
        .Action("ClosePassword", &kx_LobbyUIField::ClosePassword)
        .Action("ChangeServerCloud", &kx_LobbyUIField::ChangeServerCloud)
        .Action("CreateRoom", &kx_LobbyUIField::CreateRoom)
        .Action("AutoMatch", &kx_LobbyUIField::AutoMatch)
        .Action("ChangeMap", &kx_LobbyUIField::ChangeMap)
        .Action("ChangeMaxPlayer", &kx_LobbyUIField::ChangeMaxPlayer)
        .Action("ChangeRoundTime", &kx_LobbyUIField::ChangeRoundTime)
        .Action("ChangeRoundEnd", &kx_LobbyUIField::ChangeRoundEnd)
        .Action("ChangeGameMode", &kx_LobbyUIField::ChangeGameMode)
        .Action("ChangeMaxPing", &kx_LobbyUIField::ChangeMaxPing)
        .Action("ChangeAutoTeamSelection", &kx_LobbyUIField::ChangeAutoTeamSelection)
        .Action("ChangeFriendlyFire", &kx_LobbyUIField::ChangeFriendlyFire)
        .Action("ChangeAutofire", &kx_LobbyUIField::ChangeAutofire)
        .Action("ChangeSnipersOnly", &kx_LobbyUIField::ChangeSnipersOnly)
        .Action("ChangeServerMode", &kx_LobbyUIField::ChangeServerMode)
        .Action("ChangeGamePerRound", &kx_LobbyUIField::ChangeGamePerRound)
        .Action("ChangeRoomName", &kx_LobbyUIField::ChangeRoomName)
        .Action("SetRememberMe", &kx_LobbyUIField::SetRememberMe)
        .Action("OnChangeClass", &kx_LobbyUIField::OnChangeClass)
        .Action("LoadLocalLevel", &kx_LobbyUIField::LoadLocalLevel)
        .Action("GoOnline", &kx_LobbyUIField::GoOnline)
        .Action("QuitGame", &kx_LobbyUIField::QuitGame)
        .Action("Logout", &kx_LobbyUIField::Logout)
        .Action("SignOut", &kx_LobbyUIField::SignOut);
}

Ref<kx_LobbyUIField> kx_LobbyUIField::Instance() {
    // Inactive objects count too, so the controller can reach the menu while it is hidden.
    return engine::Singleton<kx_LobbyUIField>(engine::Inactive::Include);
}

void kx_LobbyUIField::OnEnable() {
    // The handler is registered under this object as its key, and OnDisable removes it by the same
    // key. Without that pairing the lambda could be called with a pointer to a menu that is gone,
    // and enabling the menu again would add a second handler.
    kx_Localization::Instance()->OnLanguageChange.Add(this, [this](const auto&) { OnLanguageChange(); });
}

void kx_LobbyUIField::OnDisable() {
    kx_Localization::Instance()->OnLanguageChange.RemoveAll(this);
}

void kx_LobbyUIField::OnStart() {
    // A box asked for before the menu was loaded anew, such as a lost connection's.
    if (const auto modal = std::exchange(PendingModal, std::nullopt)) ShowModal(modal->first, modal->second);
}

// Windows.

void kx_LobbyUIField::ChangeWindow(const std::string& window) {
    // A request for the window that is already open is dropped, so pressing its tab again does not
    // restart the fade.
    if (window == currentWindow) return;
    WindowUI* found = windows.Find([&](const WindowUI& candidate) { return candidate.Name == window; });
    // An unknown name is logged and changes nothing: the open window, its name and a running fade
    // stay as they are.
    if (!found) return Log::Error("No window is named '{}'", window);
    // The previous change has to end first, or two routines would raise FadeAlpha in the same
    // frames.
    windowChange_.Stop();
    currentWindow = window;
    windowChange_ = StartRoutine(WindowChange(found));
}

Routine kx_LobbyUIField::WindowChange(WindowUI* window) {
    for (WindowUI& each : windows) {
        // Persistent windows stay up, or come back if an earlier window had hidden them, unless
        // the new window hides persistents; then the whole list goes dark. The new window's own
        // root is switched on after the loop because the loop may just have switched it off.
        if (each.UIRoot) each.UIRoot->SetActive(each.isPersistent && !window->hidePersistents);
    }
    if (window->UIRoot) window->UIRoot->SetActive(true);
    // Marks the tab without firing its change event, as the window change is already under way.
    if (window->Tab) window->Tab->SetOnWithoutNotify(true);
    // Has to follow the loop, which switches the top menu off when that entry is not persistent or
    // the new window hides persistents.
    if (window->showTopMenu) SetEnableWindow(TopMenuWindow, true);
    if (!window->playFadeInOut || !FadeAlpha) co_return;
    FadeAlpha->alpha = 0;
    // FadeAlpha is tested again on each pass, because its object can go while the routine waits
    // for the next frame. A frame of 0.02 seconds adds 0.04, so the fade takes 25 such frames, and
    // the min stops it at exactly 1.
    while (FadeAlpha && FadeAlpha->alpha < 1) {
        FadeAlpha->alpha = std::min(1.0f, FadeAlpha->alpha + engine::Time::Delta() * WindowFadeSpeed);
        co_await engine::NextFrame();
    }
}

void kx_LobbyUIField::OfflineHome() {
    StopLoading();
    // Offline there is no lobby and no room list: the player starts from the create panel.
    ChangeWindow("create room");
}

// Switches a single window and leaves currentWindow and the other windows alone. To replace the
// open window, ChangeWindow is the way.
void kx_LobbyUIField::SetEnableWindow(const std::string& windowName, bool active) {
    WindowUI* found = windows.Find([&](const WindowUI& window) { return window.Name == windowName; });
    if (!found) return Log::Error("No window is named '{}'", windowName);
    if (found->UIRoot) found->UIRoot->SetActive(active);
}

void kx_LobbyUIField::HideAll() {
    // Without this, ChangeWindow would take the hidden window for the open one and drop a request
    // to show it again.
    currentWindow.clear();
    for (WindowUI& window : windows) {
        if (window.UIRoot) window.UIRoot->SetActive(false);
    }
}

void kx_LobbyUIField::ShowPopUpWindow(const std::string& popUpName) {
    // Some callers name a pop-up by the localized text of its key.
    const PopUpWindows* found = popUpWindows.Find([&](const PopUpWindows& popUp) {
        // The key is compared first, and the text that the localization finds for it second, so
        // either string opens the same pop-up.
        return popUp.Name == popUpName || kx_Localization::Instance()->FindText(popUp.Name) == popUpName;
    });
    if (!found) return Log::Error("No pop-up is named '{}'", popUpName);
    PlayIn(found->Window);
}

// Takes the key and not the localized text, unlike ShowPopUpWindow, so a caller that opened a
// pop-up by its text needs the key to hide it.
void kx_LobbyUIField::HidePopUpWindow(const std::string& popUpName) {
    const PopUpWindows* found = popUpWindows.Find([&](const PopUpWindows& popUp) { return popUp.Name == popUpName; });
    if (!found) return Log::Error("No pop-up is named '{}'", popUpName);
    if (found->Window) found->Window->SetActive(false);
}

// Shows the page at this index and hides the rest. An index outside the list, such as -1, hides
// every page.
void kx_LobbyUIField::ChangeOptionsWindow(int id) {
    for (int page = 0; page < OptionsWindows.Count(); ++page) {
        if (OptionsWindows[page]) OptionsWindows[page]->SetActive(page == id);
    }
}

// There is one box and no queue: a second call while it is open replaces the title and text of the
// first.
void kx_LobbyUIField::ShowModal(const std::string& title, const std::string& text) {
    if (ModalTitle) ModalTitle->text = title;
    if (ModalText) ModalText->text = text;
    PlayIn(ModalWindow);
}

void kx_LobbyUIField::ShowJoinFailure(const std::string& message) {
    ShowModal(Localized("error"), message);
}

void kx_LobbyUIField::HideModal() {
    if (ModalWindow) ModalWindow->SetActive(false);
}

// May be called repeatedly while the screen is up, as the map load does each frame to update its
// percentage. The text is written even when there is no loading screen object to show.
void kx_LobbyUIField::SetLoading(const std::string& message) {
    if (LoadingText) LoadingText->text = message;
    if (!LoadingScreen) return;
    LoadingScreen->SetActive(true);
    // StopLoading leaves the alpha at 0, so activating the object alone would bring up an
    // invisible screen.
    if (const auto group = LoadingScreen->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
}

void kx_LobbyUIField::StopLoading() {
    if (!LoadingScreen) return;
    if (const auto group = LoadingScreen->GetComponent<engine::CanvasGroup>()) group->alpha = 0;
    LoadingScreen->SetActive(false);
}

engine::RoutineHandle kx_LobbyUIField::DoBlackFade(bool fadeIn, float duration) {
    // A new fade cuts off the one before it, so two never write the same alpha. The new fade
    // starts from its own end of the curve, not from the alpha that the old one had reached.
    blackFade_.Stop();
    blackFade_ = StartRoutine(BlackFadeRoutine(fadeIn, duration));
    return blackFade_;
}

// Changes the words alone; unlike SetLoading, it does not bring the loading screen up.
void kx_LobbyUIField::SetLoadingScreenText(const std::string& text) {
    if (LoadingText) LoadingText->text = text;
}

// Progress t runs from 0 to 1 in both directions, and a fade out reads the curve backwards: at t =
// 0.25 a fade in takes the curve's value at 0.25, a fade out the one at 0.75.
Routine kx_LobbyUIField::BlackFadeRoutine(bool fadeIn, float duration) {
    if (!BlackScreen || !BlackFade) co_return;
    BlackScreen->SetActive(true);
    for (float t = 0; t < 1;) {
        // A duration of zero or less cannot be divided by, so t jumps to 1 and the end value is
        // set in a single pass. The min keeps a long frame from overshooting, so the last value
        // comes from exactly 1, or 0 for a fade out.
        t = duration > 0 ? std::min(1.0f, t + engine::Time::Delta() / duration) : 1.0f;
        BlackFade->alpha = FadeCurve.Evaluate(fadeIn ? t : 1 - t);
        co_await engine::NextFrame();
    }
    // After a fade in the screen stays active, so that it goes on covering the menu until a fade
    // out removes it.
    if (!fadeIn) BlackScreen->SetActive(false);
}

void kx_LobbyUIField::ChangeBackground(AssetRef<engine::Sprite> sprite) {
    if (Background) Background->SetSprite(std::move(sprite));
}

void kx_LobbyUIField::ShowTopPanel(bool show) {
    if (PanelManager) PanelManager->SetActive(show);
}

void kx_LobbyUIField::ShowNameWindow(bool show) {
    // PlayIn handles a missing window when showing; when hiding, the inner choice does it, and
    // void() is there to give both of its branches the same type.
    show ? PlayIn(NameWindow) : (NameWindow ? NameWindow->SetActive(false) : void());
}

// Set-up.

void kx_LobbyUIField::InitialSetup() {
    // Entries left from an earlier session would still be offered to an auto-match, which picks
    // from this map.
    cachedRoomList.clear();
    // Persistent windows go as well; the first window change switches them on again unless the new
    // window hides them.
    for (WindowUI& window : windows) {
        if (window.UIRoot) window.UIRoot->SetActive(false);
    }
    if (RealtimeStaticticsUI && !OfflineState::Game()) {
        RealtimeStaticticsUI->SetActive(kx_LobbyField::Instance()->ShowRealtimeStatistics);
    }
    kx_LobbyField::Instance()->Autofire = true;
    // The saved class is just displayed. Going through OnChangeClass would choose it anew.
    ShowClass(static_cast<int>(kx_Extensions::GetSavePlayerClass()));
    SetRegionDropdown();
}

void kx_LobbyUIField::ResetSettings() {
    LoadSettings();
    FullSetUp();
}

void kx_LobbyUIField::UpdateCoinsText() {
    const auto session = kx_DataBase::Instance();
    // The balance is written and switched on for a signed-in account that is not a guest. For
    // others nothing is touched, so a text that is already visible is not hidden here.
    if (PlayerCoinsText && session && session->isLogged && !session->isGuest) {
        PlayerCoinsText->text = std::to_string(session->LocalUser.Coins);
        PlayerCoinsText->Self().SetActive(true);
    }
}

void kx_LobbyUIField::SetPlayerNameText(const std::string& name) {
    // A nickname is free text. Without the escape, formatting tags in it would style the label
    // instead of showing as typed.
    if (PlayerNameText) PlayerNameText->text = engine::EscapeRichText(name);
}

void kx_LobbyUIField::SetRoomNameText(const std::string& name) {
    // Set without the change event, so that a name put in by code is not handled as one that the
    // player typed.
    if (RoomNameInput) RoomNameInput->SetTextWithoutNotify(name);
}

void kx_LobbyUIField::SetRegionDropdown() {
    // A pinned region leaves nothing to choose, so the whole selector is hidden and the stored
    // preference is not read.
    if (!Network::Settings().fixedRegion.empty()) {
        if (ServersDropdown) ServersDropdown->SetActive(false);
        return;
    }
    if (!RegionDropdown) return;
    const auto lobby = kx_LobbyField::Instance();
    // The preference holds the region's member name and not its place in the list, so it does not
    // depend on the dropdown's order. A missing name and one that no longer parses both lead to
    // DefaultServer.
    const std::string stored =
        engine::Preferences::GetString(kx_LobbyField::RegionKey, engine::EnumName(lobby->DefaultServer));
    const auto code = engine::ParseEnum<ServerRegionCode>(stored).value_or(lobby->DefaultServer);
    SetRegionWithoutNotify(kx_LobbyField::DropdownOfRegion(code));
}

// For showing a region that is already settled, as at set-up or after connecting. The ordinary
// change event could run ChangeServerCloud and begin a region change that the player did not ask
// for.
void kx_LobbyUIField::SetRegionWithoutNotify(int index) {
    if (!RegionDropdown) return;
    RegionDropdown->SetValueWithoutNotify(index);
    RegionDropdown->Refresh();
}

void kx_LobbyUIField::OnLanguageChange() {
    if (NoRoomText) NoRoomText->text = engine::ToUpper(Localized("norooms"));
    // The goal's text is built from the game data, so it is renewed only once that data is cached;
    // a language change before then leaves it as it is.
    if (MaxKillsText && kx_GameData::isDataCached)
        MaxKillsText->text = kx_LobbyField::Instance()->GetSelectedGoalFullName();
}

// The name window, the staff prompt and room passwords.

void kx_LobbyUIField::EnterName() {
    if (!NameInput) return;
    const auto lobby = kx_LobbyField::Instance();
    // A line break must not hide a staff name from the check.
    const std::string name = kx_LobbyField::WithoutLineBreaks(NameInput->text);
    // A forbidden name empties the input and leaves the name window open. A staff name is not
    // taken yet: it waits in CachePlayerName while the password is asked for. Any other name is
    // set at once and leads on to the menu.
    switch (kx_GameData::Instance()->CheckPlayerName(name)) {
        case kx_GameData::NameIsForbidden:
            NameInput->SetTextWithoutNotify("");
            break;
        case kx_GameData::NameIsStaff:
            lobby->CachePlayerName = name;
            ShowPopUpWindow("user password");
            break;
        default:
            ShowNameWindow(false);
            lobby->SetPlayerName(name);
            ShowTopPanel(true);
    }
}

void kx_LobbyUIField::EnterPassword() {
    if (!StaffPasswordInput) return;
    const std::string password = StaffPasswordInput->text;
    // The menu can be gone by the time the answer comes, so the callback carries a life token
    // beside the raw pointer and returns before it touches a member of a dead menu.
    kx_LobbyField::Instance()->EnterPassword(password, [this, life = Life()](bool confirmed) {
        if (!life.Alive()) return;
        // The typed password is cleared whatever the answer was. After a refusal the prompt and
        // the name window stay open for another try.
        StaffPasswordInput->SetTextWithoutNotify("");
        if (!confirmed) return;
        HidePopUpWindow("user password");
        ShowNameWindow(false);
        ShowTopPanel(true);
    });
}

void kx_LobbyUIField::CheckRoomPassword(const wire::RoomInfo& room) {
    // The controller has to remember the room, because OnEnterPassworld later passes on the typed
    // text and nothing else. The input and message are then emptied, so that nothing from another
    // room's prompt shows up in this one.
    kx_LobbyField::Instance()->CheckRoomPassword(room);
    if (RoomPasswordInput) RoomPasswordInput->SetTextWithoutNotify("");
    if (PasswordMessageText) PasswordMessageText->text.clear();
    PlayIn(RoomPasswordWindow);
}

void kx_LobbyUIField::OnEnterPassworld() {
    if (!RoomPasswordInput) return;
    // False also comes back when the controller remembers no room, and the player sees the same
    // message then. The prompt closes on success and stays open otherwise.
    if (!kx_LobbyField::Instance()->SetRoomPassworld(RoomPasswordInput->text)) {
        if (PasswordMessageText) PasswordMessageText->text = LocalizedText("wrongroompassword");
        return;
    }
    ClosePassword();
}

// Hides the prompt but leaves the controller's checkingRoom set; the next password prompt
// overwrites it.
void kx_LobbyUIField::ClosePassword() {
    if (RoomPasswordWindow) RoomPasswordWindow->SetActive(false);
}

void kx_LobbyUIField::ChangeServerCloud(int id) {
    // The id is an index into the region dropdown, which leaves out one member of
    // ServerRegionCode, so it must not be used as the enum's value.
    kx_LobbyField::Instance()->ChangeServerCloud(id);
}

// The rest of the menu.

void kx_LobbyUIField::SetRememberMe(bool remember) {
    kx_LobbyField::Instance()->SetRememberMe(remember);
}

void kx_LobbyUIField::OnChangeClass(int classID) {
    ShowClass(classID);
    // The id is cast without a range check, so the control that calls this must pass a valid
    // PlayerClass value.
    kx_ClassManager::Choose(static_cast<PlayerClass>(classID));
}

// A button's place in the list is the numeric value of its class, so the list has to follow the
// enum's order. The shown class has the one button that cannot be pressed: with id 1 and four
// buttons, 0, 2 and 3 remain active.
void kx_LobbyUIField::ShowClass(int classID) {
    for (int id = 0; id < ClassButtons.Count(); ++id) {
        if (ClassButtons[id]) ClassButtons[id]->interactable = id != classID;
    }
}

void kx_LobbyUIField::LoadLocalLevel(const std::string& level) {
    // Put up before the load is requested, so that the screen is already there if the load holds
    // up the frame.
    SetLoading(Localized("loading"));
    kx_LobbyField::Instance()->LoadLocalLevel(level);
}

// Does not end the program itself: true logs the player out, and false goes back to the room list.
void kx_LobbyUIField::QuitGame(bool b) {
    b ? Logout() : ChangeWindow("room list");
}

// Goes further than SignOut: the remembered credentials and the nickname are removed first, and
// then the ordinary sign-out runs. SignOut on its own passes straight to the controller, so a
// control bound to it skips these two steps.
void kx_LobbyUIField::Logout() {
    online::kx_KeystileDataBase::Instance()->DeleteRememberCredentials();
    Network::SetNickName("");
    SignOut();
}

void kx_LobbyUIField::SignOut() {
    kx_LobbyField::Instance()->SignOut();
}
