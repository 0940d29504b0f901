/*
 * Adds points to team scores held in the room and reacts when the room reports a change.
 * OnLocalPoint only writes; the display and the goal check follow in OnRoomPropertiesUpdate, from
 * the stored scores.
 */
#include "game/match/modes/team_score_mode.h"

#include "game/ground/localization/game_texts.h"
#include "game/ground/network/extensions.h"
#include "game/match/hud/ui_references.h"
#include "game/match/manager/match_time_manager.h"

using online::Network;

int TeamScoreMode::ScoreOf(Team team) {
    return kx_Extensions::GetRoomScore(Network::CurrentRoom(), team);
}

Team TeamScoreMode::GetWinnerTeam() const {
    if (ScoreOf(Team::Team1) == ScoreOf(Team::Team2)) return Team::None;
    return ScoreOf(Team::Team1) > ScoreOf(Team::Team2) ? Team::Team1 : Team::Team2;
}

void TeamScoreMode::CheckScores(int team1, int team2) {
    // Reaching the goal is enough: with a goal of 50, scores of 50 and 48 finish the round.
    if (std::max(team1, team2) >= ScoreToWin()) kx_MatchTimeManager::Instance()->FinishRound();
}

void TeamScoreMode::OnFinishTime(bool) {
    const Team winner = GetWinnerTeam();
    kx_UIReferences::Instance()->SetFinalText(winner == Team::None ? kx_GameTexts::NoOneWonName
                                                                   : kx_Extensions::GetTeamName(winner));
}

void TeamScoreMode::OnLocalPoint(int, Team teamToAddPoint) {
    kx_Extensions::SetTeamScore(Network::CurrentRoom(), teamToAddPoint, 1);
}

void TeamScoreMode::OnRoomPropertiesUpdate(const wire::Table& propertiesThatChanged) {
    // Other room properties change too; without this filter each such change would redraw the
    // scores and repeat the goal check.
    if (!propertiesThatChanged.Has(RoomKeys::Team1Score) && !propertiesThatChanged.Has(RoomKeys::Team2Score)) return;
    ShowScores(ScoreOf(Team::Team1), ScoreOf(Team::Team2));
    CheckScores(ScoreOf(Team::Team1), ScoreOf(Team::Team2));
}

bool TeamScoreMode::isLocalPlayerWinner() const {
    const Team winner = GetWinnerTeam();
    // The None test keeps a player without a team from winning a tie.
    return winner != Team::None && winner == kx_Extensions::GetPlayerTeam(Network::LocalPlayer());
}
