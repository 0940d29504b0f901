/*
 * Runs the menus of a match: settings, scoreboard, the choice of a team or class, spectating and
 * the way out. The registered actions change State, settingsShown_ and choosingTeam_ and switch
 * the panels to match. RestoreCursor then works out the cursor, the gamepad pointer and the
 * crosshair from what is open, so it has to run after those changes. A join closes the team choice
 * first and only then goes on to the room menu.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/game_texts.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/property_keys.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/hud/ui_references.h"
#include "game/match/manager/game_manager.h"
#include "game/match/manager/match_time_manager.h"
#include "game/match/menu/room_menu.h"
#include "game/match/operators/player_selector.h"
#include "game/player/hud/crosshair.h"
#include "game/player/input/game_pad_pointer.h"
#include "game/player/loadouts/class_manager.h"

namespace {

constexpr int ClassCount = 4;
/// Lets the menu close before the touch controls are back under the finger.
constexpr float TouchControlsDelay = 0.8f;

}  // namespace

void kx_UIReferences::DescribeMenus(engine::Type<kx_UIReferences>& type) {
    type.Field("SettingsPanel", &kx_UIReferences::SettingsPanel, engine::Required)
        .Field("OptionsUI", &kx_UIReferences::OptionsUI, engine::Required)
        .Field("JoinButtons", &kx_UIReferences::JoinButtons, engine::Required)
        .Field("FFAJoinButton", &kx_UIReferences::FFAJoinButton, engine::Required)
        .Field("TDMJoinButton", &kx_UIReferences::TDMJoinButton, engine::Required)
        .Field("BottonMenu", &kx_UIReferences::BottonMenu, engine::Required)
        .Field("TopMenu", &kx_UIReferences::TopMenu, engine::Required)
        .Field("ClassButtonUI", &kx_UIReferences::ClassButtonUI, engine::Required)
        .Field("ButtonsClassPlay", &kx_UIReferences::ButtonsClassPlay, engine::Required)
        .Field("ClassButtons", &kx_UIReferences::ClassButtons, engine::Required)
        .Field("SuicideButton", &kx_UIReferences::SuicideButton, engine::Required)
        .Field("ChangeTeamButton", &kx_UIReferences::ChangeTeamButton, engine::Required)
        .Field("AutoTeamUI", &kx_UIReferences::AutoTeamUI, engine::Required)
        .Field("SpectatorUI", &kx_UIReferences::SpectatorUI, engine::Required)
        .Field("SpectatorButton", &kx_UIReferences::SpectatorButton, engine::Required)
        .Field("LeaveComfirmUI", &kx_UIReferences::LeaveComfirmUI, engine::Required)
        .Field("BlackScreen", &kx_UIReferences::BlackScreen, engine::Required)
        .Field("MenuOpenSound", &kx_UIReferences::MenuOpenSound)
        .Field("MenuCloseSound", &kx_UIReferences::MenuCloseSound);
    type.Action("Resume", &kx_UIReferences::Resume)
        .Action("ActiveOptions", &kx_UIReferences::ActiveOptions)
        .Action("ActiveScoreboard", &kx_UIReferences::ActiveScoreboard)
        .Action("JoinTeam", &kx_UIReferences::JoinTeam)
        .Action("ActiveChangeTeam", &kx_UIReferences::ActiveChangeTeam)
        .Action("ChangeClass", &kx_UIReferences::ChangeClass)
        .Action("Suicide", &kx_UIReferences::Suicide)
        .Action("LeftRoom", &kx_UIReferences::LeftRoom)
        .Action("CancelLeave", &kx_UIReferences::CancelLeave)
        .Action("ServerMode", &kx_UIReferences::ServerMode);
}

void kx_UIReferences::ShowMenu(bool active) {
    ShowSettingsPanel(active);
    State = active ? RoomMenuState::Options : RoomMenuState::Hidde;
    ShowMenuAfter(active ? 0.0f : TouchControlsDelay, active);
}

// Callers may ask for the state the panel is already in, as ShowScoreboard often does: the
// exchange finds no change, and neither animation nor sound plays. A real change in either
// direction also closes the leave prompt.
void kx_UIReferences::ShowSettingsPanel(bool show) {
    if (std::exchange(settingsShown_, show) == show) return;
    SettingsPanel->Play(show ? "Settings In" : "Settings Out");
    engine::AudioSource::PlayClip(show ? MenuOpenSound : MenuCloseSound);
    LeaveComfirmUI->SetActive(false);
}

void kx_UIReferences::ShowMenuAfter(float delay, bool active) {
    // Drops a call that is still waiting. Without this, closing the menu and opening it again
    // after 0.3 seconds would let the old call fire at 0.8 and bring the touch controls back over
    // the open menu.
    CancelInvoke("ShowMenuAfter");
    Invoke("ShowMenuAfter", delay, [this, active] {
        // Evaluated when the call fires, so a player who dies or a match that ends during the
        // delay keeps the controls hidden.
        HideMobileUI(active || !kx_GameManager::isLocalAlive() || kx_RoomMenu::Instance()->isFinish);
    });
}

// Keeps no state of its own and reads the menus and flags afresh. One open menu, a pending team
// choice, spectating or the leave prompt is enough to free the cursor.
void kx_UIReferences::RestoreCursor() {
    const auto menu = kx_RoomMenu::Instance();
    const bool inPlay = !isMenuActive() && !choosingTeam_ && !menu->SpectatorMode && !LeaveComfirmUI->ActiveSelf();
    kx_UtilityHelper::LockCursor(inPlay);
    // A player with only a gamepad needs its cursor wherever the mouse's would be free.
    KRTA::InputManager::kx_GamePadPointer::SetActiveIfGamePad(!inPlay);
    kx_UCrosshair::Instance()->Show(inPlay && kx_GameManager::Instance()->LocalPlayer &&
                                    kx_GameManager::isLocalAlive() && !menu->isFinish);
}

void kx_UIReferences::Resume() {
    if (isScoreboardActive()) ShowScoreboard(false);
    ShowMenu(false);
    RestoreCursor();
    ScoreBoardPopUp->SetActive(false);
    kx_EventHandler::DispatchGamePauseEvent(false);
}

// The scoreboard goes first because ShowScoreboard(false) also closes the settings panel and
// resets State; the other way round it would undo ShowMenu(true). It may also have locked the
// cursor, hence the second RestoreCursor.
void kx_UIReferences::ActiveOptions() {
    ShowScoreboard(false);
    ShowMenu(true);
    RestoreCursor();
    kx_EventHandler::DispatchGamePauseEvent(true);
}

void kx_UIReferences::ActiveScoreboard() {
    ShowSettingsPanel(false);
    kx_EventHandler::DispatchGamePauseEvent(false);
    ShowScoreboard(true);
}

void kx_UIReferences::ShowScoreboard(bool active) {
    State = active ? RoomMenuState::Scoreboard : RoomMenuState::Hidde;
    ShowSettingsPanel(false);
    for (const auto& panel : {ScoreboardUI, BottonMenu, ButtonsClassPlay}) panel->SetActive(active);
    HideMobileUI(active);
    // Whoever still has to choose a team gets the buttons back, or he could never join.
    JoinButtons->SetActive(!active && choosingTeam_);
    OfferTeamChange();
    if (active) {
        SuicideButton->SetActive(kx_RoomMenu::Instance()->isPlaying);
        StartScoreboardRefresh();
    } else {
        for (const auto& panel : {ScoreBoardPopUp, TopMenu, LeaveComfirmUI}) panel->SetActive(false);
        StopScoreboardRefresh();
        // Closed without a new team, the next spawn keeps his operator.
        if (const auto selector = KRTA::PlayerSelector::kx_PlayerSelector::Instance()) selector->isChangeOfTeam = false;
    }
    RestoreCursor();
}

// Sets up buttons and score tables for one team or two, then decides whether the player must
// choose. With forced he always does. Otherwise a team from the waiting room or automatic
// assignment spares him: no team and no AutoTeam gives choosingTeam_ = true, no team with AutoTeam
// gives false.
void kx_UIReferences::SetUpJoinButtons(bool forced) {
    const bool solo = isOneTeamMode();
    for (const auto& button : TDMJoinButton) button->SetActive(!solo);
    TDMScoreboardsRoot->SetActive(!solo);
    FFAJoinButton->SetActive(solo);
    FFAScoreboardRoot->SetActive(solo);

    // Only a waiting room hands out teams; any other that he has is left over from his last match.
    const bool hasTeam = kx_GameData::Instance()->lobbyJoinMethod == LobbyJoinMethod::WaitingRoom &&
                         kx_Extensions::GetPlayerTeam(online::Network::LocalPlayer()) != Team::None;
    // AutoTeam(true) may already have put its message up, which counts as automatic even if the
    // room property is not set.
    const bool automatic =
        AutoTeamUI->ActiveSelf() || online::Network::CurrentRoom().Properties().Get<bool>(RoomKeys::AutoTeam);
    choosingTeam_ = forced || (!hasTeam && !automatic);
    JoinButtons->SetActive(choosingTeam_);
    if (choosingTeam_) kx_UtilityHelper::LockCursor(false);
}

// Shared end of choosing, for a team picked by hand and for an automatic one. While choosingTeam_
// is set, RestoreCursor keeps the cursor free and ShowScoreboard(false) puts the join buttons
// back, so it has to be cleared here.
void kx_UIReferences::HideTeamChoice() {
    for (const auto& panel :
         {JoinButtons, ScoreboardUI, ScoreBoardPopUp, BottonMenu, TopMenu, ClassButtonUI, AutoTeamUI, SpectatorUI}) {
        panel->SetActive(false);
    }
    ShowSettingsPanel(false);
    choosingTeam_ = false;
    inTeam = true;
    State = RoomMenuState::Hidde;
    StopScoreboardRefresh();
}

void kx_UIReferences::JoinTeam(int id) {
    // First, because the spawn looks at the menus and at the spectator mode.
    HideTeamChoice();
    const auto menu = kx_RoomMenu::Instance();
    if (menu->SpectatorMode) menu->OnSpectator(false);
    // The first join only sets hasJoined_. From the second on, each one counts as a change, so
    // three joins add two to ChangeTeamTimes.
    if (std::exchange(hasJoined_, true)) ++ChangeTeamTimes;
    menu->JoinTeam(id);
    // Hidden first because OfferTeamChange can only show the button; once the limit is passed it
    // stays hidden.
    ChangeTeamButton->SetActive(false);
    OfferTeamChange();
    HideMobileUI(false);
}

// If a condition fails, the button keeps its current state. The timer may not exist, so it is
// tested before TimeState is read.
void kx_UIReferences::OfferTeamChange() {
    const auto data = kx_GameData::Instance();
    const auto timer = kx_MatchTimeManager::Instance();
    if (data->CanChangeTeam && IsTeamMode() && ChangeTeamTimes <= data->MaxChangeTeamTimes && timer &&
        timer->TimeState == RoomTimeState::Started) {
        ChangeTeamButton->SetActive(true);
    }
}

// Only opens TopMenu; the team stays the same until JoinTeam. ShowScoreboard(false) clears
// isChangeOfTeam again, but HideTeamChoice leaves it alone, so the flag survives a join made
// through JoinTeam.
void kx_UIReferences::ActiveChangeTeam() {
    // A new team has other operators: the next spawn asks again.
    if (const auto selector = KRTA::PlayerSelector::kx_PlayerSelector::Instance()) selector->isChangeOfTeam = true;
    for (const auto& panel : {FFAJoinButton, FFAScoreboardRoot, ChangeTeamButton}) panel->SetActive(false);
    TopMenu->SetActive(true);
}

void kx_UIReferences::AutoTeam(bool choosing) {
    if (!choosing) return HideTeamChoice();
    choosingTeam_ = false;
    JoinButtons->SetActive(false);
    AutoTeamUI->SetActive(true);
    AutoTeamUI->GetComponentInChildren<engine::Text>(engine::Inactive::Include)->text =
        OfflineState::Game() ? kx_GameTexts::StartingOfflineRoom : kx_Localization::Instance()->GetText("choosingteam");
}

void kx_UIReferences::ServerMode(bool active) {
    kx_RoomMenu::Instance()->OnSpectator(active);
    SpectatorUI->SetActive(active);
    ScoreboardUI->SetActive(false);
    choosingTeam_ = !active;
    JoinButtons->SetActive(choosingTeam_);
}

// An id without a class is ignored. A PlayerLoadout rule whose DefaultInt names a valid class
// overrides the choice: if the player picks 2 and the rule holds 1, he gets class 1.
void kx_UIReferences::ChangeClass(int id) {
    if (!kx_ClassManager::ClassOfId(id)) return;
    const auto* rule = kx_UtilityHelper::GetCustomValueFor(PropertiesKeys::EditorGameSettings::PlayerLoadout);
    const bool forced = rule && kx_ClassManager::ClassOfId(rule->DefaultInt);
    const PlayerClass chosen = *kx_ClassManager::ClassOfId(forced ? rule->DefaultInt : id);

    kx_RoomMenu::PlayerClass = chosen;
    kx_ClassManager::Instance()->m_Class = chosen;
    // A forced class is not saved, so the player's own choice is still there once the rule is
    // gone.
    if (!forced) {
        engine::Preferences::SetInt(kx_ClassManager::ClassIdKey, id);
        kx_Extensions::SavePlayerClass(chosen);
    }
    OnChangeClass(chosen);
    kx_RoomMenu::Instance()->ChangeClass();
}

// The modulo lets several sets of buttons follow one another in ClassButtons: index 1, 5 and 9 all
// stand for class id 1. The chosen class is disabled in each set and the others are enabled.
void kx_UIReferences::OnChangeClass(PlayerClass chosen) {
    for (int index = 0; index < ClassButtons.Count(); ++index) {
        ClassButtons[index]->interactable = kx_ClassManager::ClassOfId(index % ClassCount) != chosen;
    }
}

void kx_UIReferences::Suicide() {
    ShowScoreboard(false);
    kx_RoomMenu::Instance()->Suicide();
}

// Called twice on the normal way out: with false it only asks, with true it leaves. A test play
// returns straight to the editor scene without going through LeftOfRoom.
void kx_UIReferences::LeftRoom(bool quit) {
    if (!quit) {
        LeaveComfirmUI->SetActive(true);
        kx_UtilityHelper::LockCursor(false);
        KRTA::InputManager::kx_GamePadPointer::SetActiveIfGamePad(true);
    } else if (kx_UtilityHelper::GetSceneName() == SceneNames::TestPlay) {
        kx_UtilityHelper::LoadLevel(SceneNames::Editor);
    } else {
        BlackScreen->SetActive(true);
        LeaveComfirmUI->SetActive(false);
        kx_RoomMenu::Instance()->LeftOfRoom();
    }
}

// The prompt is closed before RestoreCursor, which would otherwise still see it open and keep the
// cursor free.
void kx_UIReferences::CancelLeave() {
    LeaveComfirmUI->SetActive(false);
    RestoreCursor();
}
