/*
 * Sets up the match screen and switches its panels as the match goes on. OnCreate turns the room's
 * properties into texts and limits, OnEnable subscribes to the game's events and lays out the
 * panels, and the handlers then react to spawns, deaths, round ends and ping until OnDisable takes
 * the subscriptions back. ResetRound runs SetUpUI again to prepare the next round. The handlers
 * share the menu state, the team-choice flags and one black layer for fades, so a handler that
 * stops the routines must also put that layer right.
 */
#include "game/match/hud/ui_references.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/widgets.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/property_keys.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/hud/kill_cam_ui.h"
#include "game/match/hud/match_information_display.h"
#include "game/match/kill_feed/kill_feed_ui.h"
#include "game/match/kill_feed/local_kill_ui.h"
#include "game/match/menu/room_menu.h"
#include "game/player/hud/player_ui_bank.h"

namespace {

constexpr float PingCheckSeconds = 5.0f;
constexpr float PingKickSeconds = 11.0f;
// Invoke, IsInvoking and CancelInvoke find the pending kick by this name, so all three must use
// the same one.
constexpr const char* PingKickCall = "StartPingKick";

}  // namespace

REGISTER_COMPONENT(kx_UIReferences);

void kx_UIReferences::Describe(engine::Type<kx_UIReferences>& type) {
    type.Field("State", &kx_UIReferences::State, engine::Transient)
        .Field("MaxRoomPing", &kx_UIReferences::MaxRoomPing, engine::Transient)
        .Field("LocaleTextIDs", &kx_UIReferences::LocaleTextIDs, engine::Required)
        .Field("RoundEndSound", &kx_UIReferences::RoundEndSound)
        .Field("RoomNameText", &kx_UIReferences::RoomNameText, engine::Required)
        .Field("GameModeText", &kx_UIReferences::GameModeText, engine::Required)
        .Field("MaxPlayerText", &kx_UIReferences::MaxPlayerText, engine::Required)
        .Field("MaxKillsText", &kx_UIReferences::MaxKillsText, engine::Required)
        .Field("Team1NameText", &kx_UIReferences::Team1NameText, engine::Required)
        .Field("Team2NameText", &kx_UIReferences::Team2NameText, engine::Required)
        .Field("Team1UI", &kx_UIReferences::Team1UI)
        .Field("Team2UI", &kx_UIReferences::Team2UI)
        .Field("PingUI", &kx_UIReferences::PingUI, engine::Required)
        .Field("JumpLadder", &kx_UIReferences::JumpLadder, engine::Required)
        .Field("MobileUI", &kx_UIReferences::MobileUI)
        .Field("ChatText", &kx_UIReferences::ChatText)
        .Field("ChatInputField", &kx_UIReferences::ChatInputField);
    DescribeMenus(type);
    DescribeScoreboard(type);
    DescribeNotices(type);
    DescribeSettings(type);
}

Ref<kx_UIReferences> kx_UIReferences::Instance() {
    return engine::Singleton<kx_UIReferences>();
}

Ref<kx_PlayerUIBank> kx_UIReferences::PlayerUI() {
    // Searched for on first use and then kept. Inactive children count too, because the player's
    // panels may be switched off at that moment; a failed search is repeated on the next call.
    if (!playerUI_) playerUI_ = GetComponentInChildren<kx_PlayerUIBank>(engine::Inactive::Include);
    return playerUI_;
}

void kx_UIReferences::OnCreate() {
    // Everything below reads the current room. Without one the texts stay as they are and the list
    // of volumetric lights stays empty, so HasVolumetricLights answers false.
    if (!isRoomReady()) return;
    if (!MobileUI) MobileUI = engine::FindObject("MobileControls");
    GetRoomInfo();
    volumetricLights_ = engine::FindAllWithTag("vlight");
}

void kx_UIReferences::GetRoomInfo() {
    const online::Room& room = online::Network::CurrentRoom();
    RoomNameText->text = engine::ToUpper(engine::EscapeRichText(room.Name()));
    GameModeText->text = engine::ToUpper(kx_Extensions::GetName(GetGameMode()));

    const bool serverMode = room.Properties().Get<bool>(RoomKeys::ServerMode);
    const int places = room.MaxPlayers();
    // Ten places read "1 VS 9" in a one-team mode and "5 VS 5" with two teams. Server mode takes
    // off one more place in the first case and two in the second, giving "1 VS 8" and "4 VS 4".
    // The halving rounds down, so nine places with two teams read "4 VS 4".
    MaxPlayerText->text = isOneTeamMode() ? engine::Format("1 VS {0}", places - (serverMode ? 2 : 1))
                                          : engine::Format("{0} VS {0}", (places - (serverMode ? 2 : 0)) / 2);
    // A room that sets no limit keeps the field's own value, 2000 by default. A limit below 1
    // turns the ping check off in OnEnable.
    MaxRoomPing = room.Properties().Get(RoomKeys::MaxPing, MaxRoomPing);
    Autofire = room.Properties().Get<bool>(RoomKeys::AutoFire);

    for (const auto& graphic : Team1UI) graphic->color = kx_GameData::Instance()->Team1Color;
    for (const auto& graphic : Team2UI) graphic->color = kx_GameData::Instance()->Team2Color;
}

void kx_UIReferences::OnEnable() {
    online::Network::AddCallbackTarget(*this);
    FetchTexts();
    StartScoreboardRefresh();
    SetUpUI(false);
    if (MaxRoomPing >= 1) InvokeRepeating("CheckPing", PingCheckSeconds, PingCheckSeconds, &kx_UIReferences::CheckPing);

    // Every subscription is registered under this component, the lambdas included, so that
    // RemoveAll can find it. An event added here needs its counterpart in OnDisable, or it would
    // go on calling a disabled screen.
    kx_EventHandler::onLocalPlayerSpawn.Add(this, &kx_UIReferences::OnLocalSpawn);
    kx_EventHandler::onLocalPlayerDeath.Add(this, &kx_UIReferences::OnLocalDeath);
    kx_EventHandler::OnRoundEnd.Add(this, &kx_UIReferences::OnRoundEnd);
    kx_EventHandler::OnGraphicsChanged.Add(this, &kx_UIReferences::SetGraphics);
    kx_EventHandler::OnHideMobileUI.Add(this, &kx_UIReferences::HideMobileUI);
    kx_EventHandler::onPickUpItem.Add(this,
                                      [this](int amount) { AddLeftNotifier(engine::Format("+{0} Health", amount)); });
    kx_EventHandler::OnKillCamView.Add(this, &kx_UIReferences::OnKillCam);
    kx_EventHandler::OnSpawnProtection.Add(this, &kx_UIReferences::OnSpawnCount);
    kx_EventHandler::OnNotice.Add(this, &kx_UIReferences::AddLeftNotifier);
    kx_EventHandler::OnPickUpPrompt.Add(this, &kx_UIReferences::OnPickUpPrompt);
    kx_EventHandler::OnBotRemoved.Add(this, &kx_UIReferences::RemoveUIBot);
    kx_EventHandler::OnRespawnFade.Add(this, [this](float delay) { StartRoutine(FinalFade(true, false, delay)); });
    kx_RealtimeCallbacks::LeftRoom.Add(this, [this] { ShowMenu(false); });
    kx_Localization::Instance()->OnLanguageChange.Add(this, [this](const auto&) { FetchTexts(); });
}

void kx_UIReferences::OnStart() {
    if (kx_UtilityHelper::IsLevelScene()) kx_EventHandler::OnMobileUILoadedEvent();
}

void kx_UIReferences::OnDisable() {
    // Drops the repeating ping check along with any kick still pending; OnEnable starts the check
    // afresh.
    CancelInvoke();
    StopAllRoutines();
    online::Network::RemoveCallbackTarget(*this);
    kx_EventHandler::onLocalPlayerSpawn.RemoveAll(this);
    kx_EventHandler::onLocalPlayerDeath.RemoveAll(this);
    kx_EventHandler::OnRoundEnd.RemoveAll(this);
    kx_EventHandler::OnGraphicsChanged.RemoveAll(this);
    kx_EventHandler::OnHideMobileUI.RemoveAll(this);
    kx_EventHandler::onPickUpItem.RemoveAll(this);
    kx_EventHandler::OnKillCamView.RemoveAll(this);
    kx_EventHandler::OnSpawnProtection.RemoveAll(this);
    kx_EventHandler::OnNotice.RemoveAll(this);
    kx_EventHandler::OnPickUpPrompt.RemoveAll(this);
    kx_EventHandler::OnBotRemoved.RemoveAll(this);
    kx_EventHandler::OnRespawnFade.RemoveAll(this);
    kx_RealtimeCallbacks::LeftRoom.RemoveAll(this);
    kx_Localization::Instance()->OnLanguageChange.RemoveAll(this);
}

// Runs on enabling and again on each change of language. LocaleTextIDs must keep the order of the
// LocaleText enum, from GoalWord at 0 to AfkWarning at 9, because the strings are picked by
// position.
void kx_UIReferences::FetchTexts() {
    LocaleStrings = kx_Localization::Instance()->GetTextArray(LocaleTextIDs);
    // The goal comes from the room, so only the strings are renewed while there is no connection.
    if (!isConnected()) return;
    const int goal = online::Network::CurrentRoom().Properties().Get<int>(RoomKeys::Goal);
    MaxKillsText->text = engine::Format("{0} {1}", goal, LocaleStrings[GoalWord]);
}

// `reset` is false when the component is enabled and true between rounds, when the scoreboard
// stays open.
void kx_UIReferences::SetUpUI(bool reset) {
    StartRoutine(FinalFade(false));
    ScoreboardUI->SetActive(reset);
    for (const auto& panel : {BottonMenu, TopMenu, SpectatorUI, BlackScreen, ChangeTeamButton, ScoreBoardPopUp}) {
        panel->SetActive(false);
    }
    if (ChatInputField) ChatInputField->SetActive(false);
    ButtonsClassPlay->SetActive(true);

    // Suicide is offered only to someone who is playing, the class button only to someone who is
    // not.
    const bool playing = kx_RoomMenu::Instance()->isPlaying;
    SuicideButton->SetActive(playing);
    ClassButtonUI->SetActive(!playing);
    LoadSettings();
    Team1NameText->text = engine::ToUpper(kx_GameData::Instance()->Team1Name);
    Team2NameText->text = engine::ToUpper(kx_GameData::Instance()->Team2Name);
    SetUpJoinButtons(reset);
}

void kx_UIReferences::ResetRound() {
    FinalUI->SetActive(false);
    PlayerUI()->PlayerUICanvas->SetActive(false);
    inTeam = false;
    // The master of a server-mode room gets no team or class choice; for him the round's panels
    // are only cleared.
    if (kx_Extensions::IsServerModeMaster()) return;
    SetUpUI(true);
    // Inactive buttons are included, so that one hidden at this moment can be clicked when it is
    // shown later.
    for (const auto& button : JoinButtons->GetComponentsInChildren<engine::Button>(engine::Inactive::Include)) {
        button->interactable = true;
    }
    // Applies the class chosen earlier to the new round.
    OnChangeClass(kx_RoomMenu::PlayerClass);
}

void kx_UIReferences::OnLocalSpawn() {
    KillCamUI->Self().SetActive(false);
    // A mode may spawn him without a click on a team.
    if (choosingTeam_ || State == RoomMenuState::Init) HideTeamChoice();
    hasJoined_ = true;
    // Comes last, because an open menu may still claim the mouse and the team choice has just been
    // closed.
    RestoreCursor();
}

void kx_UIReferences::OnLocalDeath() {
    PlayerUI()->PickUpUI->SetActive(false);
    JumpLadder->SetActive(false);
    SpawnProtectionText->Self().SetActive(false);
    // Also cancels a delayed menu call, as HideMobileUI does whichever way it is called.
    HideMobileUI(true);
}

void kx_UIReferences::OnLocalBodyGone() {
    PlayerUI()->PlayerUICanvas->SetActive(false);
    SpawnProtectionText->Self().SetActive(false);
    // A player can die before the banner has run its course, or even before its delay is over.
    if (const auto banner = kx_MatchInformationDisplay::Instance()) banner->Hide();
}

void kx_UIReferences::OnRoundEnd() {
    // Once the fade to the lobby has begun, stopping the routines would cut it off halfway.
    if (leaving_) return;
    ScoreboardUI->SetActive(true);
    StartScoreboardRefresh();
    StopAllRoutines();
    // A fade stopped midway would leave the screen partly black, so the layer is cleared by hand.
    FinalFadeAlpha->alpha = 0.0f;
    KillCamUI->Self().SetActive(false);
}

void kx_UIReferences::HideMobileUI(bool hide) {
    CancelInvoke("ShowMenuAfter");
    if (MobileUI) MobileUI->SetActive(!hide);
}

// Runs every 5 seconds; a ping equal to the limit already counts as too high. The first high
// reading schedules the kick 11 seconds ahead, and one good reading cancels it. With a high
// reading at 5 s, the kick comes at 16 s unless the check at 10 s or 15 s finds the ping below the
// limit.
void kx_UIReferences::CheckPing() {
    const bool tooHigh = online::Network::Ping() >= MaxRoomPing;
    PingUI->SetActive(tooHigh);
    if (!tooHigh) {
        CancelInvoke(PingKickCall);
    } else if (!IsInvoking(PingKickCall)) {
        Invoke(PingKickCall, PingKickSeconds, &kx_UIReferences::StartPingKick);
    }
}

void kx_UIReferences::StartPingKick() {
    // Reported before leaving, while the client is still in the room.
    kx_RealtimeNetwork::Ensure()->OnPingKick();
    online::Network::LeaveRoom();
}
