/*
 * Runs a match as a series of rounds for a mode that supplies its own panel, round start and game
 * over. SetUp hooks the mode to the manager's events, BeginRound fills the maps of living players,
 * and RemoveAlive shrinks them until one is empty. EndRound then counts the round on this client
 * and either starts a timed pause that leads into StartRoundLocally or calls GameOver. Room
 * properties are written by the master alone, while the pause and the next start run on each
 * client that ends the round.
 */
#include "game/match/modes/round_team_mode.h"

#include "engine/audio/audio_source.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/match/hud/kill_cam_ui.h"
#include "game/match/hud/ui_references.h"
#include "game/match/manager/game_manager.h"
#include "game/match/manager/match_time_manager.h"
#include "game/match/menu/room_camera.h"
#include "game/match/menu/room_menu.h"
#include "game/match/modes/round_panel.h"
#include "game/player/camera/kill_cam.h"

using online::Network;

namespace {

constexpr const char* RoundFinishRoutine = "RoundFinish";
constexpr const char* RestartCall = "StartRoundOnMaster";
constexpr const char* NextRoundText = "nextroundin";

}  // namespace

// When the room plays another mode, the component is left disabled with no handler registered,
// which is why TearDown returns early if playing_ is false.
bool RoundTeamMode::SetUp(GameMode mode, const Ref<Object>& content) {
    ASource = GetComponent<engine::AudioSource>();
    mode_ = mode;
    const auto manager = kx_GameManager::Instance();
    playing_ = manager->IsGameMode(mode, this);
    content->SetActive(playing_);
    if (!playing_) {
        Panel().Hide();
        SetEnabled(false);
        return false;
    }
    manager->onAllPlayersRequiredIn.Add(this, &RoundTeamMode::StartRound);
    kx_KillCam::OnLocalKillCamera.Add(this, &RoundTeamMode::OnLocalDeath);
    kx_RoomMenu::Instance()->onWaitUntilRoundFinish.Add(this, &RoundTeamMode::SetSpectatorCamera);
    kx_RealtimeCallbacks::MasterClientSwitched.Add(this, &RoundTeamMode::OnMasterClientSwitched);

    // A newcomer after some round ends finds the master's counter in "rG".
    const wire::Table& room = Network::CurrentRoom().Properties();
    const int goal = room.Get(RoomKeys::Goal, 0);
    const int played = room.Get(RoomKeys::RoundsPlayed, 0);
    // With a goal of 3 a fresh match counts from 4. After the first round end the master stores
    // goal 3 and rounds played 1, so a newcomer counts from 3 and recovers originalGoal_ as 3 + 1
    // - 1 = 3. The test on played tells the two cases apart, since the stored goal is 3 in both.
    NumberOfRounds = played > 0 ? goal : goal + 1;
    originalGoal_ = played > 0 ? goal + played - 1 : goal;

    // After every create of the map: a round that starts at once spawns everybody, and the map's spawn points are
    // only there once their own objects have been created.
    const auto* info = kx_Extensions::GetModeInfo(mode);
    const int required = info ? info->RequiredPlayersToStart : 2;
    Invoke("WaitForPlayers", 0.0f, [required] {
        if (const auto manager = kx_GameManager::Instance()) manager->WaitForPlayers(required);
    });
    return true;
}

void RoundTeamMode::TearDown() {
    if (!playing_) return;
    if (const auto manager = kx_GameManager::Instance())
        manager->onAllPlayersRequiredIn.Remove(this, &RoundTeamMode::StartRound);
    if (const auto menu = kx_RoomMenu::Instance())
        menu->onWaitUntilRoundFinish.Remove(this, &RoundTeamMode::SetSpectatorCamera);
    kx_RealtimeCallbacks::MasterClientSwitched.RemoveAll(this);
    kx_KillCam::OnLocalKillCamera.Remove(this, &RoundTeamMode::OnLocalDeath);
}

void RoundTeamMode::FillAlivePlayers() {
    Team1AlivePlayers.clear();
    Team2AlivePlayers.clear();
    for (const online::Player& player : kx_Extensions::GetPlayersInTeam(Network::PlayerList(), Team::Team1))
        Team1AlivePlayers.emplace(player.ActorNumber(), player);
    for (const online::Player& player : kx_Extensions::GetPlayersInTeam(Network::PlayerList(), Team::Team2))
        Team2AlivePlayers.emplace(player.ActorNumber(), player);
}

RoundTeamMode::AlivePlayers& RoundTeamMode::AliveMapOf(const online::Player& player) {
    return kx_Extensions::GetPlayerTeam(player) == Team::Team1 ? Team1AlivePlayers : Team2AlivePlayers;
}

bool RoundTeamMode::RemoveAlive(const online::Player& player) {
    // He may have changed his team since the round began.
    const bool inTeam1 = Team1AlivePlayers.erase(player.ActorNumber()) > 0;
    const bool inTeam2 = Team2AlivePlayers.erase(player.ActorNumber()) > 0;
    return inTeam1 || inTeam2;
}

Team RoundTeamMode::GetWinner() const {
    if (Team1AlivePlayers.empty()) return Team::Team2;
    if (Team2AlivePlayers.empty()) return Team::Team1;
    return Team::None;
}

bool RoundTeamMode::isLocalPlayerWinner() const {
    return GetWinner() == kx_Extensions::GetPlayerTeam(Network::LocalPlayer());
}

void RoundTeamMode::BeginRound() {
    kx_GameManager::Instance()->SetGameState(MatchState::Playing);
    if (LocalKillCamera) engine::Destroy(LocalKillCamera->Self());
    LocalKillCamera = {};
    Panel().WaitingForRoundUI->SetActive(false);
    FillAlivePlayers();
    // Arms EndRound for the new round; clearing restartPending_ as well makes a restart call that
    // is still waiting do nothing.
    roundEnded_ = false;
    restartPending_ = false;
}

void RoundTeamMode::RoundStarted() {
    kx_MatchTimeManager::Instance()->RestartTime();
    kx_UIReferences::Instance()->ShowScoreboard(false);
    // CheckRoundEnd ignores the maps until this is set. They are empty before the first
    // BeginRound, and an empty map counts as a wiped team.
    InitializatedRound = true;
    if (SpectatorCamera) SpectatorCamera->SetActive(false);
}

bool RoundTeamMode::EndRound(Team winner) {
    // Once the match has ended, by its clock, no round of it ends and none follows.
    if (kx_MatchTimeManager::Instance()->isFinish) return false;
    // Further calls for the same round stop here, so NumberOfRounds drops by one per round however
    // many calls arrive.
    if (std::exchange(roundEnded_, true)) return false;
    kx_EventHandler::OnRoundEndEvent();
    NumberOfRounds -= 1;
    // Zero still leaves a round to play. From 4 the count goes 3, 2, 1, 0 and -1, so the fifth end
    // calls GameOver, which agrees with RoundsInMatch for a goal of 3.
    if (NumberOfRounds >= 0) {
        OnRoundsLeft(winner);
    } else if (!std::exchange(finalized, true)) {
        GameOver();
    }
    if (ASource && RoundFinishSound) ASource->PlayOneShot(RoundFinishSound);
    return true;
}

void RoundTeamMode::OnRoundsLeft(Team winner) {
    if (Network::IsMasterClient()) {
        const auto& room = Network::CurrentRoom();
        room.SetProperties(
            {{RoomKeys::Goal, NumberOfRounds}, {RoomKeys::RoundsPlayed, originalGoal_ + 1 - NumberOfRounds}});
        if (winner == Team::Team1 || winner == Team::Team2) kx_Extensions::SetTeamScore(room, winner, 1);
        // With a goal of 3 this closes the room at the third round end, when two rounds remain, so
        // it is shut to newcomers for those.
        if (NumberOfRounds <= 1) {
            room.SetOpen(false);
            room.SetVisible(false);
        }
    }
    kx_MatchTimeManager::Instance()->Pause = true;
    StartRoutine(RoundFinishRoutine, RoundFinish(static_cast<float>(FinishRoundWait)));
}

Routine RoundTeamMode::RoundFinish(float wait) {
    // Progress is advanced before the test, so the first text already has one frame taken off:
    // with 6 seconds it normally starts at 5 and reads 0 in the last second. The lower bound on
    // wait keeps a pause of 0 from dividing by zero.
    for (float progress = 0.0f; (progress += Time::Delta() / std::max(wait, 0.01f)) < 1.0f;) {
        Panel().ShowRoundState(
            engine::Format(LocalizedText(NextRoundText), engine::FloorToInt(FinishRoundWait - wait * progress)));
        co_await engine::NextFrame();
    }
    // The round's start spawns everybody, once.
    kx_GameManager::Instance()->spawnInQueque = true;
    kx_MatchTimeManager::Instance()->StartNewRoundAndKeepData();
    StartRoundLocally();
    Panel().ShowRoundState("");
}

void RoundTeamMode::CheckRoundEnd() {
    if (InitializatedRound && !roundEnded_ && OneTeamWiped() && Network::IsMasterClient()) CallRoundFinish();
}

void RoundTeamMode::OnPlayerLeftMatch(const online::Player& player) {
    if (kx_Extensions::GetPlayerTeam(player) != Team::None) Panel().OnPlayerDeath(player);
    const bool wasAlive = RemoveAlive(player);

    const auto timer = kx_MatchTimeManager::Instance();
    const auto& players = Network::PlayerList();
    const bool teamEmpty = kx_Extensions::GetPlayersInTeam(players, Team::Team1).empty() ||
                           kx_Extensions::GetPlayersInTeam(players, Team::Team2).empty();
    // Once CurrentTime is under half of RoundDuration, for example 140 of 300, an empty team ends
    // the whole match and not just the round. The team check uses the network's list, so dead
    // players still count as present. Setting finalized first keeps a later EndRound from calling
    // GameOver again.
    if (kx_GameManager::Instance()->GameMatchState == MatchState::Playing &&
        timer->CurrentTime < static_cast<float>(timer->RoundDuration) * 0.5f && teamEmpty && !finalized) {
        NumberOfRounds = 0;
        finalized = true;
        return GameOver();
    }
    if (wasAlive) CheckRoundEnd();
}

void RoundTeamMode::SetSpectatorCamera(Team) {
    WaitForRoundFinish();
    kx_RoomCamera::Instance()->SetActive(false);
    if (!SpectatorCamera) return;
    // The map's overview.
    if (const auto view = engine::FindWithTag("CameraPosition"))
        SpectatorCamera->SetPose(view->Position(), view->Rotation());
    SpectatorCamera->SetActive(true);
}

void RoundTeamMode::WaitForRoundFinish() {
    Panel().WaitingForRoundUI->SetActive(true);
}

void RoundTeamMode::OnLocalDeath(Ref<kx_KillCam> killCamera) {
    LocalKillCamera = killCamera;
    SpectateTeamMate(true);
}

void RoundTeamMode::SpectateTeamMate(bool logWhenNone) {
    const AlivePlayers& mates = AliveMapOf(Network::LocalPlayer());
    List<online::Player> living;
    for (const auto& [actor, player] : mates)
        if (!player.IsLocal()) living.Add(player);
    if (living.empty()) {
        if (logWhenNone) Log::Info("Any friend available to spectate");
        return;
    }
    const online::Player& mate = living[engine::Random().Range(0, living.Count())];
    const Ref<Object> body = FindNetworkPlayer(mate);
    if (!body || !LocalKillCamera) return;
    LocalKillCamera->SpectPlayer(body);
    kx_UIReferences::Instance()->KillCamUI->ShowSpectated(mate.NickName());
}

void RoundTeamMode::OnMatchRestart() {
    if (!playing_) return;
    // A countdown left running would start a round of the old match in the middle of the restart.
    StopRoutine(RoundFinishRoutine);
    NumberOfRounds = originalGoal_ + 1;
    finalized = false;
    InitializatedRound = false;
    roundEnded_ = false;
    // Set before the master check, so that a client who becomes master during the wait knows that
    // a first round is still owed.
    restartPending_ = true;
    if (!Network::IsMasterClient()) return;
    Network::CurrentRoom().SetProperties({{RoomKeys::Goal, originalGoal_}, {RoomKeys::RoundsPlayed, 0}});
    // The players choose their teams again in the meantime.
    Invoke(RestartCall, static_cast<float>(FinishRoundWait), &RoundTeamMode::StartRoundOnMaster);
}

void RoundTeamMode::StartRoundOnMaster() {
    // Both conditions are tested when the delay is over, since they may have changed meanwhile:
    // the master's role can move, or a round can have begun.
    if (Network::IsMasterClient() && restartPending_) StartRound();
}

void RoundTeamMode::OnMasterClientSwitched(online::Player newMaster) {
    if (newMaster.IsLocal() && restartPending_ && !IsInvoking(RestartCall))
        Invoke(RestartCall, static_cast<float>(FinishRoundWait), &RoundTeamMode::StartRoundOnMaster);
}
