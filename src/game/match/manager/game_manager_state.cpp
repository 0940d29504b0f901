/*
 * Carries the match from waiting for players to its start. The master broadcasts a new state, and
 * GameMatchState changes when the call arrives, on his machine as on the others. WaitForPlayers
 * sets the number needed and asks for Waiting; from then on a player's change of team leads
 * through CheckPlayersInMatch to a notice on screen or to StartWaitingMatch.
 */
#include "game/ground/localization/game_texts.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/match/hud/ui_references.h"
#include "game/match/manager/game_manager.h"
#include "game/match/manager/match_time_manager.h"

using online::Network;

namespace {

constexpr const char* WaitingForTeamsText = "waitingteams";
constexpr int LeastOpponents = 2;

bool BothTeamsHavePlayers() {
    const auto players = Network::PlayerList();
    return !kx_Extensions::GetPlayersInTeam(players, Team::Team1).empty() &&
           !kx_Extensions::GetPlayersInTeam(players, Team::Team2).empty();
}

}  // namespace

void kx_GameManager::SetGameState(MatchState state) {
    if (Network::IsMasterClient()) View().Call("RPCMatchState", online::Target::All, state);
}

void kx_GameManager::RPCMatchState(MatchState state) {
    GameMatchState = state;
}

void kx_GameManager::RPCSyncGame(MatchState state) {
    Log::Info("Game sync by master, match state: {}", engine::EnumName(state));
    GameMatchState = state;
    if (!Network::IsMasterClient()) kx_MatchTimeManager::Instance()->Init();
}

bool kx_GameManager::WaitForPlayers(int minPlayers) {
    WaitingPlayersAmount = minPlayers;
    // A minimum of 1 fails this test and goes on to Waiting; CheckPlayersInMatch then starts the
    // match once a player has joined a team.
    if (minPlayers >= LeastOpponents && Network::CurrentRoom().PlayerCount() >= minPlayers) {
        if (isOneTeamMode()) return false;
        if (BothTeamsHavePlayers()) {
            onAllPlayersRequiredIn();
            return false;
        }
    }
    SetGameState(MatchState::Waiting);
    return true;
}

void kx_GameManager::ShowWaitingText() const {
    kx_UIReferences::Instance()->SetWaitingPlayersText(
        engine::Format(kx_GameTexts::WaitingPlayers, Network::CurrentRoom().PlayerCount(), WaitingPlayersAmount), true);
}

void kx_GameManager::OnPlayerPropertiesUpdate(online::Player target, const wire::Table& changed) {
    if (!changed.Has(PlayerKeys::Team)) return;
    if (kx_Extensions::GetPlayerTeam(target) != Team::None) {
        CheckPlayersInMatch();
    } else if (GameMatchState == MatchState::Waiting) {
        ShowWaitingText();
    }
}

void kx_GameManager::CheckPlayersInMatch() {
    // The clock's flag holds back a second start while the state here still reads Waiting.
    if (GameMatchState != MatchState::Waiting || kx_MatchTimeManager::Instance()->Initialized) return;

    // In a team mode that needs 4, 3 players get the count, 4 in one team get the notice about
    // teams, and 3 against 1 start the match.
    if (Network::CurrentRoom().PlayerCount() < WaitingPlayersAmount) {
        ShowWaitingText();
    } else if (IsTeamMode() && WaitingPlayersAmount >= LeastOpponents && !BothTeamsHavePlayers()) {
        kx_UIReferences::Instance()->SetWaitingPlayersText(kx_Localization::Instance()->GetText(WaitingForTeamsText),
                                                           true);
    } else {
        StartWaitingMatch();
    }
}

void kx_GameManager::StartWaitingMatch() {
    const auto timer = kx_MatchTimeManager::Instance();
    // First, so that the notice of the timer's own start stays on the master's screen too.
    kx_UIReferences::Instance()->SetWaitingPlayersText("", false);
    // Each client that handles the team change can come here, so sending the state and starting
    // the clock are left to the master.
    if (Network::IsMasterClient()) {
        // Before the clock, whose first start sends Playing.
        SetGameState(MatchState::Starting);
        timer->InitAfterWait();
    }
    timer->SetTimeState(RoomTimeState::Started, true);
    onAllPlayersRequiredIn();
}
