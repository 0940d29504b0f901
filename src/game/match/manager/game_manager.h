#pragma once

#include "game/ground/records/krta_player.h"
#include "game/ground/services/match_services.h"
#include "game/ground/update/realtime_helper.h"
#include "game/match/manager/game_mode.h"

namespace engine {
class Camera;
}
class kx_PlayerReferences;
namespace KRTA::PlayerSelector {
struct kx_PlayerSelectorInfo;
}
class kx_SpawnPoint;
class kx_SpawnPointEditor;

/// The controller of a running match: its phase, its game mode, the local player's spawns and the list of actors.
class kx_GameManager : public kx_RealtimeHelper, public online::Callbacks, public kx_MatchServices {
public:
    using SpawnPointList = List<Ref<Object>>;

    static void Describe(engine::Type<kx_GameManager>& type);
    static Ref<kx_GameManager> Instance();

    /// Only the master's call has an effect.
    void SetGameState(MatchState state);
    /// True when the match has to wait for more players.
    bool WaitForPlayers(int minPlayers);
    void ShowWaitingText() const;
    /// Makes `logic` the match's controller if the room plays that mode.
    bool IsGameMode(GameMode mode, Ref<IGameMode> logic);
    void OnGameTimeFinish(bool gameOver);
    void OnLocalPlayerKill() override;
    /// Counts only if the room plays that mode.
    void SetPoint(int points, GameMode mode, Team team) override;
    void SetPointFromLocalPlayer(int points, GameMode mode);
    bool isLocalPlayerWinner() const;
    /// Seconds since the first spawn.
    float PlayedTime() const;
    static Ref<Object> m_RoomCamera();

    /// Spawns the local player anew. False when that is not possible now.
    bool SpawnPlayer(Team team) override;
    /// Spawns the settings' template for the team; false when the map has no spawn point.
    bool SpawnPlayerModel(Team playerTeam);
    /// Spawns that operator for the team; nothing outside a room.
    bool SpawnSelectedPlayer(const KRTA::PlayerSelector::kx_PlayerSelectorInfo& info, Team playerTeam);
    void SpawnPlayerWithCurrentTeam();
    /// In a mode whose newcomers wait for the next round, joins the team and waits while a round runs.
    void SpawnOrWaitForRound(Team team);
    void SpawnPlayerIfAlreadyInstanced();
    /// Joins the team without spawning.
    void SetLocalPlayerToTeam(Team team);
    void DestroyPlayer(bool activeCamera);

    /// A random spot around one of `list`, or with `all` around the next free-for-all point. An empty list is replaced
    /// by any other point; false, with an error in the log, when the map has none.
    bool GetSpawn(const SpawnPointList& list, Vector3& position, Quaternion& rotation, bool all);
    /// Visits every free-for-all point before it repeats one.
    Ref<Object> GetAnSpawnPoint() override;
    Ref<Object> GetAnTeamSpawnPoint(Team team, bool sequencial = false) override;
    void RegisterSpawnPoint(kx_SpawnPoint& point);
    void RegisterEditorSpawnPoint(kx_SpawnPointEditor& point);

    void OnRemoteActorChange(const std::string& actorName, KRTAPlayerPtr playerData, bool spawning);
    Ref<Object> FindActor(int viewId) const override;
    Ref<Object> FindActor(const online::Player& player) const override;
    /// By the name of a living actor's object.
    KRTAPlayerPtr FindActor(std::string_view actorName) const override;
    KRTAPlayerPtr FindKRTAActor(int viewId) const override;
    /// By the record's name, also of the dead.
    KRTAPlayerPtr GetKRTAPlayer(std::string_view nickName) const override;
    List<KRTAPlayerPtr> GetNonTeamMatePlayers(bool includeBots = true) const;

    /// The camera that renders the scene.
    Ref<engine::Camera> CameraRendered() const override;
    /// Ignored while a camera of at least that depth is rendering.
    void SetCameraRendered(Ref<engine::Camera> camera);

    // LocalPlayerViewID, SuicideCount, isLocalAlive and SetLocalAlive come from kx_MatchServices.
    /// The local player has joined a team in this scene.
    static inline bool Joined = false;

    int Headshots = 0;
    Ref<IGameMode> GameModeLogic;
    /// The round has ended and the end countdown runs.
    bool GameFinish = false;
    Ref<Object> LocalPlayer;
    Ref<kx_PlayerReferences> LocalPlayerReferences;
    MatchState GameMatchState = MatchState::Starting;
    SpawnPointList AllSpawnPoints;
    /// Those of AllSpawnPoints that have not been drawn in this turn.
    SpawnPointList TempSpawnPoints;
    /// Team1's.
    SpawnPointList DeltaSpawnPoint;
    /// Team2's.
    SpawnPointList ReconSpawnPoint;
    /// The local player has spawned in this scene.
    bool EnterInGamePlay = false;
    bool alreadyEnterInGame() const { return EnterInGamePlay; }
    List<KRTAPlayerPtr> OthersActorsInScene;
    KRTAPlayerPtr LocalActor = std::make_shared<KRTAPlayer>();
    Team LocalPlayerTeam = Team::None;
    /// Blocks spawning.
    bool spawnInQueque = false;
    int WaitingPlayersAmount = 1;
    float StartPlayTime = 0.0f;
    Event<> onAllPlayersRequiredIn;

    // What the folders below the match ask of it.
    MatchState MatchPhase() const override { return GameMatchState; }
    bool RoundFinished() const override { return GameFinish; }
    bool EnteredPlay() const override { return EnterInGamePlay; }
    std::optional<GameMode> RulesMode() const override;
    void CountHeadshot() override { ++Headshots; }
    Ref<Object> LocalPlayerObject() const override { return LocalPlayer; }
    KRTAPlayerPtr LocalRecord() const override { return LocalActor; }
    List<KRTAPlayerPtr>& OtherActors() override { return OthersActorsInScene; }
    bool HasTeamSpawnPoints(Team team) const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnQuit() override;

    void OnPlayerEnteredRoom(online::Player newPlayer) override;
    void OnPlayerLeftRoom(online::Player otherPlayer) override;
    void OnPlayerPropertiesUpdate(online::Player target, const wire::Table& changed) override;
    void OnMasterClientSwitched(online::Player newMaster) override;
    void OnDisconnected(online::DisconnectCause cause) override;
    void OnEvent(const online::Event& event) override;

    void RPCMatchState(MatchState state);
    void RPCSyncGame(MatchState state);

    void AllocateViewId();
    void CheckPlayersInMatch();
    void StartWaitingMatch();

    bool InstantiateLocalPlayer(Ref<Object> playerTemplate, Team team);
    void AfterSpawnSetup();
    /// The catalogue says whether the operator is the stored one, the one chosen in this match, or still to be chosen.
    bool SpawnChosenOperator(Team team);
    void AnnounceSpawn();
    /// Takes the local player's body out of the match, and with it what the HUD says of that body.
    void DropLocalBody();
    const SpawnPointList& SpawnPointsOf(Team team);
    SpawnPointList EverySpawnPoint() const;
    void Reseed();

    Ref<engine::Camera> cameraRender_;
    engine::RandomGenerator random_;
    int currentDeltaSpawnPoint_ = 0;
    int currentReconSpawnPoint_ = 0;
};
