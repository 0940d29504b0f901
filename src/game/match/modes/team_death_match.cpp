/*
 * Scores a match of two teams by kills: the local player's kill adds a point for his team through
 * the shared score base, which then has the room's scores shown on this mode's panel. OnCreate
 * sets the mode up only when connected, and the panel is hidden if the room plays another mode.
 */
#include "game/match/modes/team_death_match.h"

#include "game/ground/network/extensions.h"
#include "game/ground/settings/offline_state.h"
#include "game/match/manager/game_manager.h"
#include "game/match/manager/room_settings.h"
#include "game/match/modes/mode_panels.h"

void kx_TeamDeathMatch::OnCreate() {
    if (isConnected()) Initialize();
}

void kx_TeamDeathMatch::Initialize() {
    const auto manager = kx_GameManager::Instance();
    if (!manager->IsGameMode(GameMode::TDM, this)) return kx_TeamDeathMatchUI::Instance()->Hide();
    manager->SetGameState(MatchState::Starting);
    kx_TeamDeathMatchUI::Instance()->ShowUp();
    // The scores come from the room, so a player who joins late sees the current ones.
    ShowScores(ScoreOf(Team::Team1), ScoreOf(Team::Team2));
}

void kx_TeamDeathMatch::OnLocalPlayerKill() {
    OnLocalPoint(1, kx_Extensions::GetPlayerTeam(online::Network::LocalPlayer()));
}

void kx_TeamDeathMatch::OnFinishTime(bool gameOver) {
    if (!OfflineState::Game()) TeamScoreMode::OnFinishTime(gameOver);
}

int kx_TeamDeathMatch::ScoreToWin() const {
    return kx_RoomSettings::Instance()->GameGoal;
}

void kx_TeamDeathMatch::ShowScores(int team1, int team2) {
    kx_TeamDeathMatchUI::Instance()->SetScores(team1, team2);
}

REGISTER_COMPONENT(kx_TeamDeathMatch);
