#pragma once

#include "game/ground/settings/game_data.h"

/// What a player did in a match, and what it earns him.
struct MatchResults {
    int kills = 0;
    int deaths = 0;
    /// Includes the scores for kills and headshots.
    int score = 0;
    int headshots = 0;
    int secondsPlayed = 0;
    bool won = false;

    /// A whole number; minus the deaths without a kill.
    int KillDeathRatio() const;
    int TimeScore() const;
    int HeadshotScore() const;
    int WinScore() const;
    int TotalScore() const { return TimeScore() + score + WinScore(); }
    int Coins() const;
};
