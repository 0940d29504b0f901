/*
 * Turns a player's match counts into a ratio, score parts and coins, at the rates set in
 * kx_GameData.
 */
#include "game/match/manager/match_results.h"

int MatchResults::KillDeathRatio() const {
    // Without kills the deaths count negative: 0 and 4 give -4. Otherwise the division drops the
    // remainder: 7 and 2 give 3.
    if (kills <= 0) return -deaths;
    return deaths < 1 ? kills : kills / deaths;
}

int MatchResults::TimeScore() const {
    return kx_GameData::Instance()->ScoreReward.ScorePerTimePlayed * secondsPlayed;
}

int MatchResults::HeadshotScore() const {
    return kx_GameData::Instance()->ScoreReward.ScorePerHeadShot * headshots;
}

int MatchResults::WinScore() const {
    return won ? kx_GameData::Instance()->ScoreReward.ScoreForWinMatch : 0;
}

int MatchResults::Coins() const {
    const int scorePerCoin = kx_GameData::Instance()->VirtualCoins.CoinScoreValue;
    // A rate below 1 pays nothing, which also keeps zero out of the division.
    return scorePerCoin >= 1 && TotalScore() > scorePerCoin ? TotalScore() / scorePerCoin : 0;
}
