#pragma once

#include <map>

#include "game/ground/update/realtime_helper.h"
#include "game/match/manager/game_mode.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class kx_KillCam;
class RoundPlayersPanel;

/// What elimination and demolition share: rounds without respawn, in which a team that loses all its players loses
/// the round, and "rG" counts the rounds still to play.
class RoundTeamMode : public kx_RealtimeHelper, public IGameMode {
public:
    using AlivePlayers = std::map<int, online::Player>;

    /// Team2 when Team1 has nobody left, Team1 when Team2 has nobody left, else None.
    Team GetWinner() const;
    /// Shows the waiting notice and the camera of a player who comes in during a round.
    void SetSpectatorCamera(Team team);
    void WaitForRoundFinish();
    /// Keeps the death camera and lets it follow a living team mate.
    virtual void OnLocalDeath(Ref<kx_KillCam> killCamera);
    /// The number of round ends after which the match is over.
    int RoundsInMatch() const { return originalGoal_ + 2; }
    /// The room plays this mode.
    bool IsPlayed() const { return playing_; }
    bool RoundEnded() const { return roundEnded_; }

    void OnMatchRestart() override;
    bool isLocalPlayerWinner() const override;

    int FinishRoundWait = 6;
    AssetRef<engine::AudioClip> RoundFinishSound;
    Ref<Object> SpectatorCamera;
    AlivePlayers Team1AlivePlayers;
    /// Every other team's.
    AlivePlayers Team2AlivePlayers;
    Ref<kx_KillCam> LocalKillCamera;
    /// Set from "rG" at the start; the match ends when it drops below 0.
    int NumberOfRounds = 1;
    bool InitializatedRound = false;
    Ref<engine::AudioSource> ASource;
    bool finalized = false;

protected:
    /// Registers with the game manager and waits for the players. False when the room plays another mode.
    bool SetUp(GameMode mode, const Ref<Object>& content);
    void TearDown();
    /// The round's players, by actor number.
    void FillAlivePlayers();
    AlivePlayers& AliveMapOf(const online::Player& player);
    /// True when he was alive.
    bool RemoveAlive(const online::Player& player);
    bool OneTeamWiped() const { return Team1AlivePlayers.empty() || Team2AlivePlayers.empty(); }
    /// The common part of a round's start on this client.
    void BeginRound();
    /// The common part that closes a round's start.
    void RoundStarted();
    void SpectateTeamMate(bool logWhenNone);
    /// Counts the end of the round; a round ends once. `winner` None gives nobody a point. False when it had ended.
    bool EndRound(Team winner);
    void OnPlayerLeftMatch(const online::Player& player);

    virtual RoundPlayersPanel& Panel() const = 0;
    /// The master starts the first round once both teams have players.
    virtual void StartRound() = 0;
    /// Starts the next round on this client when the pause between rounds is over.
    virtual void StartRoundLocally() = 0;
    /// The match has run out of rounds.
    virtual void GameOver() = 0;
    /// The master ends the round for everybody.
    virtual void CallRoundFinish() = 0;
    /// A death or a leave may have ended the round; master only.
    virtual void CheckRoundEnd();

private:
    void OnRoundsLeft(Team winner);
    /// A new master starts the first round of a new match if the old one left before he could.
    void OnMasterClientSwitched(online::Player newMaster);
    Routine RoundFinish(float wait);
    void StartRoundOnMaster();

    bool playing_ = false;
    bool roundEnded_ = false;
    /// A new match waits for its first round.
    bool restartPending_ = false;
    /// "rG" at the start of the match.
    int originalGoal_ = 0;
    GameMode mode_ = GameMode::TDM;
};
