#pragma once

#include "game/ground/update/realtime_helper.h"
#include "game/match/manager/game_mode.h"

/// What the modes share in which two teams race to a score that the room keeps.
class TeamScoreMode : public kx_RealtimeHelper, public IGameMode {
public:
    /// None on a tie.
    Team GetWinnerTeam() const;
    /// Ends the round when a team has reached the goal.
    void CheckScores(int team1, int team2);

    void OnFinishTime(bool gameOver) override;
    /// Always one point.
    void OnLocalPoint(int points, Team teamToAddPoint) override;
    void OnRoomPropertiesUpdate(const wire::Table& propertiesThatChanged) override;
    bool isLocalPlayerWinner() const override;

protected:
    static int ScoreOf(Team team);

private:
    virtual int ScoreToWin() const = 0;
    virtual void ShowScores(int team1, int team2) = 0;
};
