#pragma once

#include "game/match/modes/team_score_mode.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class kx_CoverPointBase;

NAMED_ENUM(CovertPointStatus, Untaked, Taking, Contested, Taked, Eviction);

/// What every client knows of one base: its state, its owner and who stands in it.
struct kx_CPBaseInfo {
    static void Describe(engine::Type<kx_CPBaseInfo>& type);

    void AddPlayerInPoint(const online::Player& player);
    /// True when the other team is outnumbered.
    bool CanTakePoint(Team team) const;
    void CheckNewEntrance(const online::Player& player, CovertPointStatus newStatus);
    /// True when nobody is left inside.
    bool RemovePlayerFromPoint(const online::Player& player);
    void CheckExit(const online::Player& player);
    /// A team entering its own base leaves it taken.
    void SetStatus(CovertPointStatus newStatus, Team team);
    bool OwnerTeamContainPlayer(int actorNumber) const;
    bool Contains(int actorNumber) const {
        return team1ActorsIn.Contains(actorNumber) || team2ActorsIn.Contains(actorNumber);
    }
    List<int>& ActorsOf(Team team) { return team == Team::Team1 ? team1ActorsIn : team2ActorsIn; }
    const List<int>& ActorsOf(Team team) const { return team == Team::Team1 ? team1ActorsIn : team2ActorsIn; }

    std::string Name;
    std::string Letter;
    CovertPointStatus pointStatus = CovertPointStatus::Untaked;
    Team TeamOwner = Team::None;
    Ref<kx_CoverPointBase> pointBase;
    List<int> team1ActorsIn;
    /// Everybody who is not of Team1.
    List<int> team2ActorsIn;
};

/// Cover point: a team takes a base by outnumbering the other in it for a while, and each base it holds earns it
/// tickets. Every client runs the captures from the same calls; only the master adds the tickets.
class kx_CoverPoint : public TeamScoreMode {
public:
    static void Describe(engine::Type<kx_CoverPoint>& type);
    static Ref<kx_CoverPoint> Instance();

    void Initialize();
    void OnLocalPlayerEnterInPoint(kx_CoverPointBase& point);
    void OnLocalPlayerExitPoint(kx_CoverPointBase& point);
    void OnPlayerDeath(int actorNumber);
    /// Master only.
    void ManageTickets();
    int GetTeamBases(Team team) const;
    void CheckScore();
    void OnCoverPoint();
    /// The base of that id; none for an id that is out of range.
    kx_CPBaseInfo* Point(int pointID);
    /// The room plays this mode.
    bool IsPlayed() const { return playing_; }

    void OnLocalPoint(int points, Team teamToAddPoint) override;
    void OnLocalPlayerDeath() override;
    void OnOtherPlayerEnter(online::Player newPlayer) override;
    void OnOtherPlayerLeave(online::Player otherPlayer) override;
    /// A new match begins with every base free and empty.
    void OnMatchRestart() override;

    /// Seconds of uninterrupted capture.
    int TimeToDominatePoint = 7;
    /// For each capturer inside when the base falls.
    int PlayerScorePerCapture = 250;
    int TicketsPerBase = 5;
    int TicketsEachSeconds = 3;
    /// A base's index here is its id.
    List<kx_CPBaseInfo> objetivePoints;
    Ref<Object> CPObjects;
    AssetRef<engine::AudioClip> CoverPointSound;
    Ref<engine::AudioSource> Source;

    /// The state of every base, one line each, for a player who comes in.
    std::string BuildSyncData() const;
    void ApplySyncData(const std::string& data);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMasterClientSwitched(online::Player newMaster);
    void StartTickets();
    int ScoreToWin() const override;
    void ShowScores(int team1, int team2) override;

    void RpcChangePointState(int pointID, CovertPointStatus newState, const online::MessageInfo& info);
    void SyncCoverPointGame(std::string data);

    bool playing_ = false;
};
