#pragma once

#include <optional>
#include <string_view>

#include "game/ground/records/krta_player.h"
#include "online/realtime/player.h"

namespace engine {
class Camera;
}

/// What the soldier, the bots and the world ask of the running match: its phase, its actors, the local player and the
/// spawn points. The match's controller implements it, so the folders below the match never name it. `Instance()`
/// reads as none while no match runs.
class kx_MatchServices {
public:
    virtual ~kx_MatchServices() = default;
    static Ref<kx_MatchServices> Instance();

    /// The local player's view in this run; his body writes it when it appears.
    static inline int LocalPlayerViewID = -1;
    /// The suicides that the local player has been warned of in this match.
    static inline int SuicideCount = 0;
    /// Whether the local player's record is alive. Throws while no match runs.
    static bool isLocalAlive();
    static void SetLocalAlive(bool alive);

    // The match.
    virtual MatchState MatchPhase() const = 0;
    /// The round has ended and the end countdown runs.
    virtual bool RoundFinished() const = 0;
    /// The local player has spawned in this scene.
    virtual bool EnteredPlay() const = 0;
    /// The mode that the match's rules were read for; none before the rules are there.
    virtual std::optional<GameMode> RulesMode() const = 0;
    /// Counts only if the room plays that mode.
    virtual void SetPoint(int points, GameMode mode, Team team) = 0;
    /// Tells the mode that the local player has killed.
    virtual void OnLocalPlayerKill() = 0;
    /// One more head shot of the local player.
    virtual void CountHeadshot() = 0;

    // The local player.
    virtual Ref<Object> LocalPlayerObject() const = 0;
    virtual KRTAPlayerPtr LocalRecord() const = 0;
    /// Spawns the local player anew. False when that is not possible now.
    virtual bool SpawnPlayer(Team team) = 0;
    /// The camera that renders the scene.
    virtual Ref<engine::Camera> CameraRendered() const = 0;

    // The actors.
    virtual Ref<Object> FindActor(int viewId) const = 0;
    virtual Ref<Object> FindActor(const online::Player& player) const = 0;
    /// By the name of a living actor's object.
    virtual KRTAPlayerPtr FindActor(std::string_view actorName) const = 0;
    virtual KRTAPlayerPtr FindKRTAActor(int viewId) const = 0;
    /// By the record's name, also of the dead.
    virtual KRTAPlayerPtr GetKRTAPlayer(std::string_view nickName) const = 0;
    /// The records of everybody but the local player, bots included.
    virtual List<KRTAPlayerPtr>& OtherActors() = 0;

    // The spawn points.
    /// Whether the map has spawn points of its own for the team.
    virtual bool HasTeamSpawnPoints(Team team) const = 0;
    /// Visits every free-for-all point before it repeats one.
    virtual Ref<Object> GetAnSpawnPoint() = 0;
    virtual Ref<Object> GetAnTeamSpawnPoint(Team team, bool sequencial = false) = 0;
};

/// What the bots and the soldier ask of the match's clock. The clock implements it; `Instance()` reads as none while
/// no match runs.
class kx_MatchClock {
public:
    virtual ~kx_MatchClock() = default;
    static Ref<kx_MatchClock> Instance();

    virtual RoomTimeState ClockState() const = 0;
    /// The round's time is over.
    virtual bool ClockFinished() const = 0;
};
