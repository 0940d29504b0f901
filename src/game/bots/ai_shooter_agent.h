#pragma once

#include "game/bots/bot_records.h"
#include "game/ground/records/krta_player.h"
#include "game/ground/records/team_member.h"
#include "game/ground/services/match_services.h"
#include "game/ground/tags.h"
#include "game/ground/update/mono_behaviour.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class NavMeshAgent;
}  // namespace engine
class kx_AIAnimation;
class kx_AICoverPoint;
class kx_AICovertPointManager;
class kx_AIMananger;
class kx_AIShooterHealth;
class kx_AIShooterWeapon;
class kx_NamePlate;

NAMED_ENUM(AIAgentState, Idle, Patroling, Following, Covering, Looking, Searching);
NAMED_ENUM(AIAgentBehave, Agressive, Pasive, Protective, Stationary);
NAMED_ENUM(AIAgentCoverArea, ToPoint, ToTarget, ToRandomPoint);

/// The brain of one bot. On the master it picks a target, walks, takes cover and tells the weapon when to fire; every
/// other copy follows the master's state stream. The object's origin is the middle of the body, as a player's is.
class kx_AIShooterAgent : public kx_MonoBehaviour, public online::StateObserver, public IKRTATeamMember {
public:
    /// The tag of a dead bot's root.
    static constexpr const char* DeadTag = Tags::DeadBot;

    static void Describe(engine::Type<kx_AIShooterAgent>& type);
    /// Whether the object belongs to an actor that is there and not dead.
    static bool IsLiving(const Ref<Object>& actor) { return actor && !actor->Root().HasTag(DeadTag); }

    /// This client is the master, and from now on decides for the bot.
    void Init();
    void CheckNamePlate();
    KRTAPlayerPtr BuildPlayer(bool isAlive);
    bool isDeath() const { return death; }
    bool isTeamMate() const;
    /// Stops the bot for good and marks it as dead.
    void OnDeath();
    /// Lets the body fall, once however often it is called.
    void Fall(const Vector3& from, bool isExplosion);

    // Targets.
    void UpdateList();
    List<Ref<Object>> AllPlayers() const;
    /// Takes that target and tells the other copies.
    void GetTarget(Ref<Object> t);
    void KillTheTarget();
    /// Drops a dead target.
    void CheckTargets();
    /// Without a target: in team modes the nearest enemy, otherwise the origin.
    Vector3 TargetPosition() const;
    float TargetDistance() const;
    /// `pos` is where the hit came from.
    void OnGetHit(const Vector3& pos);

    AIAgentBehave agentBehave = AIAgentBehave::Agressive;
    bool GetRandomTargetOnStart = true;
    bool forceFollowAtHalfHealth = true;
    float walkSpeed = 4.0f, RunSpeed = 8.0f, crounchSpeed = 2.0f;
    float RotationLerp = 6.0f;
    float maxCoverTime = 10.0f;
    float UpdatePlayerEach = 5.0f;
    /// The candidates for a target; only the master has any.
    List<Ref<Object>> PlayersInRoom;
    float FollowRange = 10.0f, LookRange = 25.0f, PatrolRadius = 20.0f, LosseRange = 50.0f;
    /// What blocks the line of fire. It must hold no actor's layer.
    engine::LayerMask ObstaclesLayer = engine::LayerMask::Only(engine::Layers::Default);
    bool DebugStates = false;
    /// The point that other bots aim at.
    Ref<Object> AimTarget;
    Ref<engine::AudioSource> FootStepSource;
    List<AssetRef<engine::AudioClip>> FootSteps;

    AIAgentState AgentState = AIAgentState::Idle;
    Team AITeam = Team::None;
    std::string AIName;
    Ref<Object> m_Target;
    bool death = false;
    /// The bot hunts a target of its own choice.
    bool personal = false;
    /// The target is near the line through the bot's nose, ahead or behind.
    bool playerInFront = false;
    bool ObstacleBetweenTarget = false;
    float CachedTargetDistance = 0.0f;
    Vector3 vel{0.0f};
    Ref<kx_AICoverPoint> CoverPoint;
    /// The bot has had enough of cover.
    bool AllOrNothing = false;
    BotsStats BotStat;
    KRTAPlayerPtr BotKRTAActor;
    /// With `DebugStates`, the numbers of the last frame's decisions.
    std::string DebugLine;

    Ref<engine::NavMeshAgent> Agent;
    Ref<engine::Animator> Anim;
    Ref<kx_AIAnimation> AIAnim;
    Ref<kx_AIShooterWeapon> AIWeapon;
    Ref<kx_AIShooterHealth> AIHealth;
    Ref<kx_NamePlate> DrawName;
    Ref<kx_AICovertPointManager> CoverManager;
    Ref<kx_AIMananger> AIManager;
    Ref<kx_MatchClock> TimeManager;

    Team FightsFor() const override { return AITeam; }

private:
    enum class Decision {
        Lost,
        InSight,
        HoldCover,
        Follow,
        StepBack,
        TakeCover,
        Hunt,
        Covering,
        SwitchCover,
        Charge,
        Look,
        Patrol
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnSlowUpdate() override;
    void OnSerializeView(online::StateStream& stream, const online::MessageInfo& info) override;

    void GetEssentialData();
    void SetIdentity(const std::string& name, Team team);
    void ApplyMasterInfo(const List<BotsStats>& stats);
    void OnBotStatUpdate(const BotsStats& stat);
    void OnNetworkPlayerConnected(online::Player player);
    void OnMatchStart();
    void FootStep();

    void SyncTargetAI(int view);
    void ResetTarget() { m_Target = nullptr; }
    void BotDestroyRpc(wire::Table data, const online::MessageInfo& info);
    void PlatformJump(float force, Vector3 direction, int viewID);

    void SearchPlayers();
    Ref<Object> GetNearestPlayer() const;
    void CheckEnemysDistances();
    void CalculateAngle();

    void TargetControll();
    void OnTargetLost();
    void OnTargetInSight(bool overrideCover);
    void Follow();
    bool Cover(bool overridePoint, AIAgentCoverArea coverArea = AIAgentCoverArea::ToPoint);
    void OnCovering();
    void SwichCover();
    void Look();
    void LookAtTarget();
    void LookToHitDirection();
    void RandomPatrol(bool precision);
    void ChoosePatrolPoint(float radius);

    void TurnTowards(const Vector3& direction);
    void SetCrouch(bool crouch);
    void SetSpeed(float speed);
    void SetDestination(const Vector3& point, float stop);
    void HeadForTarget();
    bool IsPathComplete() const;
    bool IsAgressive() const { return agentBehave == AIAgentBehave::Agressive; }
    bool ForceFollowAtHalfHealth() const;
    float TimeInCover() const { return Time::Now() - coverTime_; }
    void Trace(Decision decision);

    Vector3 correctPlayerPos_{0.0f};
    Quaternion correctPlayerRot_{1, 0, 0, 0};
    Vector3 finalPosition_{0.0f}, destination_{0.0f};
    std::optional<Vector3> lastHitDirection_;
    float lastPathTime_ = 0.0f, stepTime_ = 0.0f, coverTime_ = 0.0f, lookTime_ = 0.0f, nextEnemysCheck_ = 0.0f;
    int switchCoverTimes_ = 0;
    int tracedFrame_ = -1;
    bool forceCoverFire_ = false, lookToDirection_ = false, crouching_ = false;
    bool randomOnStartTake_ = false, isGameStarted_ = false, firstPackage_ = false;
    bool inControl_ = false, fallen_ = false;
};
