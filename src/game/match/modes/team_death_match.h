#pragma once

#include "game/match/modes/team_score_mode.h"

/// Team deathmatch: every kill is a point for the killer's team, up to the room's goal.
class kx_TeamDeathMatch : public TeamScoreMode {
public:
    void Initialize();

    void OnLocalPlayerKill() override;
    void OnFinishTime(bool gameOver) override;

private:
    void OnCreate() override;
    int ScoreToWin() const override;
    void ShowScores(int team1, int team2) override;
};
