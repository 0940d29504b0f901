/*
 * Turns keys, touch buttons and game events into the local player's menu state, and handles his
 * joining, spectating and leaving. OnUpdate reads the keys and ends in OnPause and OnScoreboard,
 * which the touch events call as well, so the rules on when a menu may open are kept in those two.
 * Leaving takes two steps: LeftOfRoom saves and asks to leave, and OnLeftRoom cleans up once the
 * network reports it. kx_UIReferences holds which menu is showing; this class asks it each time
 * and keeps no copy.
 */
#include "game/match/menu/room_menu.h"

#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/ui/rich_text.h"
#include "game/accounts/session/data_base.h"
#include "game/accounts/session/match_saves.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/ground/settings/option_keys.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/hud/ui_references.h"
#include "game/match/kill_feed/kill_feed.h"
#include "game/match/manager/game_finish.h"
#include "game/match/manager/game_manager.h"
#include "game/match/menu/room_camera.h"
#include "game/player/hud/player_ui_bank.h"
#include "game/player/input/input.h"
#include "game/player/input/input_ui.h"
#include "game/player/loadouts/class_manager.h"
#include "game/player/object/krta.h"
#include "game/player/touch/touch_helper.h"

using engine::Input;

REGISTER_COMPONENT(kx_RoomMenu);

void kx_RoomMenu::Describe(engine::Type<kx_RoomMenu>& type) {
    type.Field("ScoreboardKey", &kx_RoomMenu::ScoreboardKey)
        .Field("PauseMenuKey", &kx_RoomMenu::PauseMenuKey)
        .Field("isPlaying", &kx_RoomMenu::isPlaying, engine::Transient)
        .Field("isCursorLocked", &kx_RoomMenu::isCursorLocked, engine::Transient)
        .Field("SpectatorMode", &kx_RoomMenu::SpectatorMode, engine::Transient)
        .Field("m_sensitive", &kx_RoomMenu::m_sensitive, engine::Transient)
        .Field("SensitivityAim", &kx_RoomMenu::SensitivityAim, engine::Transient);
    type.Action("SetIMV", &kx_RoomMenu::SetIMV)
        .Action("SetIMH", &kx_RoomMenu::SetIMH)
        .Action("OnPause", &kx_RoomMenu::OnPause)
        .Action("OnScoreboard", &kx_RoomMenu::OnScoreboard);
}

Ref<kx_RoomMenu> kx_RoomMenu::Instance() {
    return engine::Singleton<kx_RoomMenu>();
}

void kx_RoomMenu::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    // Without a connection there is no match to set up, so neither the class nor the HUD is
    // touched.
    if (!isConnected()) return;
    if (const auto session = kx_DataBase::Instance()) session->RecordTime();
    PlayerClass = kx_ClassManager::Instance()->m_Class;
    kx_UIReferences::Instance()->OnChangeClass(PlayerClass);
    // The HUD stays hidden until the spawn event subscribed to in OnEnable shows it.
    ShowPlayerHud(false);
    kx_Input::CheckGamePadRequired();
}

void kx_RoomMenu::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    // Every subscription is filed under this object, which lets OnDisable remove the lambdas too,
    // though they have no name. A handler added here needs its RemoveAll there, or enabling the
    // component again would subscribe it twice.
    kx_EventHandler::onLocalPlayerSpawn.Add(this, [this] { ShowPlayerHud(true); });
    kx_EventHandler::onLocalPlayerDeath.Add(this, [this] { ShowPlayerHud(false); });
    kx_RealtimeCallbacks::LeftRoom.Add(this, &kx_RoomMenu::OnLeftRoom);
    kx_EventHandler::OnSuicideLimit.Add(this, &kx_RoomMenu::LeftOfRoom);
    kx_TouchHelper::OnPause.Add(this, &kx_RoomMenu::OnPause);
    kx_TouchHelper::OnScoreboard.Add(this, &kx_RoomMenu::OnScoreboard);
}

void kx_RoomMenu::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_EventHandler::onLocalPlayerSpawn.RemoveAll(this);
    kx_EventHandler::onLocalPlayerDeath.RemoveAll(this);
    kx_RealtimeCallbacks::LeftRoom.RemoveAll(this);
    kx_EventHandler::OnSuicideLimit.RemoveAll(this);
    kx_TouchHelper::OnPause.RemoveAll(this);
    kx_TouchHelper::OnScoreboard.RemoveAll(this);
}

void kx_RoomMenu::ShowPlayerHud(bool show) {
    kx_UIReferences::Instance()->PlayerUI()->PlayerUICanvas->SetActive(show);
}

bool kx_RoomMenu::isPaused() const {
    return kx_UIReferences::Instance()->isMenuActive();
}

bool kx_RoomMenu::isMenuOpen() const {
    return kx_UIReferences::Instance()->State != kx_UIReferences::RoomMenuState::Hidde;
}

void kx_RoomMenu::OnUpdate() {
    // Comes before the return below, so that it stays current while the player types in the chat.
    isCursorLocked = kx_UtilityHelper::GetCursorState() && !isPaused();
    // Keys that are being typed, or given to a binding, are not meant for the menus.
    if (kx_GameData::Instance()->isChating || kx_InputUI::IsCapturing()) return;

    // One condition for both sources: if the key and the "Pause" binding go down in the same
    // frame, the menu is toggled once and not twice.
    if (Input::GetKeyDown(PauseMenuKey) || kx_Input::isButtonDown("Pause")) OnPause();
    ReadScoreboardKeys();
    // OnPause refuses spectators, so for them Escape frees the cursor instead.
    if (SpectatorMode && Input::GetKeyUp(engine::KeyCode::Escape)) kx_UtilityHelper::LockCursor(false);
}

// Opens the scoreboard on a press and closes it on release, unless a gamepad opened it.
// scoreboardHeld_ remembers between frames that a release is still awaited.
void kx_RoomMenu::ReadScoreboardKeys() {
    const auto hud = kx_UIReferences::Instance();
    const bool bindingDown = kx_Input::isButtonDown("Scoreboard");
    if (bindingDown || Input::GetKeyDown(ScoreboardKey)) {
        OnScoreboard();
        // A gamepad's button toggles the scoreboard; a key shows it while it is held.
        scoreboardHeld_ = hud->isScoreboardActive() && !(bindingDown && kx_Input::isGamePad());
    } else if (scoreboardHeld_ && !kx_Input::isButton("Scoreboard") && !Input::GetKey(ScoreboardKey)) {
        // Reached only when both the binding and the key are up, so letting go of one while
        // holding the other keeps the scoreboard open.
        scoreboardHeld_ = false;
        // OnScoreboard toggles; if something else has closed the scoreboard meanwhile, calling it
        // would open it again.
        if (hud->isScoreboardActive()) OnScoreboard();
    }
}

void kx_RoomMenu::OnPause() {
    // There is no pause menu before the player has entered play, after the match has finished or
    // while spectating.
    if (!kx_GameManager::Instance()->EnterInGamePlay || isFinish || SpectatorMode) return;
    const auto hud = kx_UIReferences::Instance();
    if (!hud->isMenuActive()) {
        hud->ActiveOptions();
    } else if (!scoreboardHeld_) {
        // Not done while a key holds the scoreboard open; releasing that key closes it.
        hud->Resume();
    }
}

void kx_RoomMenu::OnScoreboard() {
    const auto hud = kx_UIReferences::Instance();
    // The scoreboard is not toggled over the plain menu, nor once the match has finished.
    if (!hud->isOnlyMenuActive() && !isFinish) hud->ShowScoreboard(!hud->isScoreboardActive());
}

// Announces the choice in the kill feed, puts the menu state into play and only then asks for the
// spawn. With a single team the message leaves out the team's name.
void kx_RoomMenu::JoinTeam(int id) {
    const auto team = static_cast<Team>(id);
    const std::string joined = kx_Localization::Instance()->GetText("joined");
    if (isOneTeamMode()) {
        // The name becomes part of the message text here, so its markup is escaped first.
        kx_KillFeed::Instance()->SendMessageEvent(
            engine::Format("{0} {1}", engine::EscapeRichText(LocalName()), joined));
    } else {
        kx_KillFeed::Instance()->SendTeamHighlightMessage(
            LocalName(), engine::Format("{0} {1}", joined, kx_Extensions::GetTeamName(team)), team);
    }
    // Before the spawn, so that isPlaying and the cursor lock are already set when it starts.
    OnAutoTeam();

    kx_GameManager::Instance()->SpawnOrWaitForRound(team);
}

// The part of joining that concerns only the menu: it neither announces the player nor spawns him.
// JoinTeam uses it for that part.
void kx_RoomMenu::OnAutoTeam() {
    kx_UtilityHelper::LockCursor(true);
    showMenu = false;
    isPlaying = true;
    kx_UIReferences::Instance()->ClassButtonUI->SetActive(false);
}

void kx_RoomMenu::ChangeClass() {
    // isPlaying is set on joining a team, so the class buttons cannot be brought up this way
    // before that.
    if (!isPlaying) return;
    const auto hud = kx_UIReferences::Instance();
    hud->ButtonsClassPlay->SetActive(true);
    hud->RestoreCursor();
}

// Serves both for entering and for ending spectating; the cursor is freed in either case.
void kx_RoomMenu::OnSpectator(bool active) {
    SpectatorMode = active;
    kx_UtilityHelper::LockCursor(false);
    const auto camera = kx_RoomCamera::Instance();
    // Takes over the camera's present direction before control is given, so that the first mouse
    // movement continues from it.
    camera->ResetRotation();
    camera->cameraControl = active;
}

void kx_RoomMenu::Suicide() {
    // Without a networked view for the local player there is nobody to kill, and the menu state is
    // left as it is.
    if (!FindPlayerView(kx_GameManager::LocalPlayerViewID)) {
        Log::Warning("This view {} is not found", kx_GameManager::LocalPlayerViewID);
        return;
    }
    showMenu = false;
    kx_KRTA::LocalPlayer::Suicide(true);
}

// Leaves the match for good, also when the suicide limit is reached. While connected it only sends
// the request, and OnLeftRoom does the rest; offline no such event is waited for and the main menu
// is loaded directly.
void kx_RoomMenu::LeftOfRoom() {
    const auto results = engine::FindFirst<kx_GameFinish>(engine::Inactive::Include);
    // The results object is searched for even while inactive. If it has already saved the match,
    // saving is skipped so that the match is not stored twice; if there is none, the match is
    // saved here, before the room is left.
    if (!results || !results->isSaved) SaveMatchToAccount();
    isPlaying = false;
    if (isConnected()) {
        online::Network::LeaveRoom();
    } else {
        kx_UtilityHelper::LoadLevel(kx_GameData::Instance()->MainMenuScene);
    }
}

void kx_RoomMenu::OnLeftRoom() {
    Log::Info("Local client left the room");
    // Ends free flight, so the camera no longer follows the player's input during the fade.
    kx_RoomCamera::Instance()->cameraControl = false;
    ShowPlayerHud(false);
    kx_UtilityHelper::LockCursor(false);
    const auto hud = kx_UIReferences::Instance();
    hud->StartRoutine(hud->FinalFade(true));
}

void kx_RoomMenu::SetIMV(bool inverted) {
    // The member takes effect for this match and is what OptionsPage shows; the preference keeps
    // the choice for later. SetIMH does the same for the other axis.
    imv = inverted;
    engine::Preferences::SetBool(OptionKeys::InvertVertical, inverted);
}

void kx_RoomMenu::SetIMH(bool inverted) {
    imh = inverted;
    engine::Preferences::SetBool(OptionKeys::InvertHorizontal, inverted);
}
