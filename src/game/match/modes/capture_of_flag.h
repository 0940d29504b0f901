#pragma once

#include "game/match/modes/team_score_mode.h"

class kx_FlagPoint;

/// Capture the flag: a team scores by bringing the other's flag to its own.
class kx_CaptureOfFlag : public TeamScoreMode {
public:
    static void Describe(engine::Type<kx_CaptureOfFlag>& type);
    static Ref<kx_CaptureOfFlag> Instance();
    static Team GetOppositeTeam(Team team) { return team == Team::Team1 ? Team::Team2 : Team::Team1; }

    void Initialize();
    Ref<kx_FlagPoint> GetFlag(Team team) const { return team == Team::Team1 ? Team1Flag : Team2Flag; }
    /// On the master, returns each flag that is away, so that a new round starts with both at home.
    void SendFlagsHome() const;

    /// The carrier's personal score.
    int ScorePerCapture = 500;
    /// Whatever the room's goal is.
    int CapturesToWin = 3;
    /// The flags and bases, shown only in this mode.
    Ref<Object> Content;
    Ref<kx_FlagPoint> Team1Flag, Team2Flag;

private:
    void OnCreate() override;
    int ScoreToWin() const override { return CapturesToWin; }
    void ShowScores(int team1, int team2) override;
};
