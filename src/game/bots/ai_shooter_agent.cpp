// A bot's life cycle, its identity on the network, and its choice of a target.
#include "game/bots/ai_shooter_agent.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "game/bots/ai_animation.h"
#include "game/bots/ai_manager.h"
#include "game/bots/ai_shooter_health.h"
#include "game/bots/ai_shooter_weapon.h"
#include "game/bots/cover_points.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/ground/tags.h"
#include "game/player/hud/name_plate.h"

using engine::Distance;
using online::Network;

namespace {

constexpr const char* DeadSuffix = " (die)";
// Multiplied by the frame time to give the share of the gap closed in a frame: at 0.02 seconds
// that is 0.14.
constexpr float InterpolationRate = 7.0f;
constexpr float FarthestCandidate = 1000.0f;
/// What it takes to draw a bot off its target: that much nearer, and within that angle of its nose.
constexpr float RetargetGain = 5.0f, RetargetAngle = 55.0f, RetargetPause = 3.0f;
// Measured to each side, so the strip ahead is 4 wide.
constexpr float FrontHalfWidth = 2.0f;
// Slower than QuietSpeed makes no sound; above FastSpeed the shorter interval between steps
// applies.
constexpr float QuietSpeed = 1.0f, FastSpeed = 5.0f, StepSeconds = 0.6f, FastStepSeconds = 0.45f;

}  // namespace

REGISTER_COMPONENT(kx_AIShooterAgent);

void kx_AIShooterAgent::Describe(engine::Type<kx_AIShooterAgent>& type) {
    using Bot = kx_AIShooterAgent;
    type.Field("agentBehave", &Bot::agentBehave)
        .Field("GetRandomTargetOnStart", &Bot::GetRandomTargetOnStart)
        .Field("forceFollowAtHalfHealth", &Bot::forceFollowAtHalfHealth)
        .Field("walkSpeed", &Bot::walkSpeed)
        .Field("RunSpeed", &Bot::RunSpeed)
        .Field("crounchSpeed", &Bot::crounchSpeed)
        .Field("RotationLerp", &Bot::RotationLerp)
        .Field("maxCoverTime", &Bot::maxCoverTime)
        .Field("UpdatePlayerEach", &Bot::UpdatePlayerEach)
        .Field("FollowRange", &Bot::FollowRange)
        .Field("LookRange", &Bot::LookRange)
        .Field("PatrolRadius", &Bot::PatrolRadius)
        .Field("LosseRange", &Bot::LosseRange)
        .Field("ObstaclesLayer", &Bot::ObstaclesLayer)
        .Field("DebugStates", &Bot::DebugStates)
        .Field("AimTarget", &Bot::AimTarget, engine::Required)
        .Field("FootStepSource", &Bot::FootStepSource)
        .Field("FootSteps", &Bot::FootSteps);
    type.Field("AgentState", &Bot::AgentState, engine::Transient)
        .Field("AITeam", &Bot::AITeam, engine::Transient)
        .Field("AIName", &Bot::AIName, engine::Transient)
        .Field("m_Target", &Bot::m_Target, engine::Transient)
        .Field("death", &Bot::death, engine::Transient)
        .Field("ObstacleBetweenTarget", &Bot::ObstacleBetweenTarget, engine::Transient)
        .Field("DebugLine", &Bot::DebugLine, engine::Transient);
    // These names are used as strings by View().Call and must match. BotDestroyRpc is open to
    // anyone because each client may report a death; it weighs the sender itself.
    type.Call("SyncTargetAI", &Bot::SyncTargetAI, online::From::Master)
        .Call("ResetTarget", &Bot::ResetTarget, online::From::Master)
        .Call("PlatformJump", &Bot::PlatformJump, online::From::Master)
        .Call("BotDestroyRpc", &Bot::BotDestroyRpc, online::From::Anyone);
}

void kx_AIShooterAgent::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    Agent = GetComponent<engine::NavMeshAgent>();
    Anim = GetComponentInChildren<engine::Animator>();
    AIAnim = GetComponentInChildren<kx_AIAnimation>();
    AIWeapon = GetComponent<kx_AIShooterWeapon>();
    AIHealth = GetComponent<kx_AIShooterHealth>();
    DrawName = GetComponent<kx_NamePlate>();
    CoverManager = engine::Singleton<kx_AICovertPointManager>();
    AIManager = kx_AIMananger::Instance();
    TimeManager = kx_MatchClock::Instance();
    // Until the first package arrives a mirrored body is drawn towards these values, so they start
    // at its own pose and keep it where it was created.
    correctPlayerPos_ = finalPosition_ = Self().Position();
    correctPlayerRot_ = Self().Rotation();

    kx_RealtimeCallbacks::PlayerEnteredRoom.Add(this, &kx_AIShooterAgent::OnNetworkPlayerConnected);
    // These two are added on creation but removed on disabling, so a dead bot no longer takes a
    // name or team from the tables.
    kx_AIMananger::OnMaterStatsReceived.Add(this, &kx_AIShooterAgent::ApplyMasterInfo);
    kx_AIMananger::OnBotStatUpdate.Add(this, &kx_AIShooterAgent::OnBotStatUpdate);
    // Comes last, since it needs the manager, the name plate and the view found above.
    GetEssentialData();
}

void kx_AIShooterAgent::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    kx_EventHandler::onLocalPlayerSpawn.Add(this, &kx_AIShooterAgent::CheckNamePlate);
    kx_EventHandler::onMatchStart.Add(this, &kx_AIShooterAgent::OnMatchStart);
}

void kx_AIShooterAgent::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_EventHandler::onLocalPlayerSpawn.RemoveAll(this);
    kx_EventHandler::onMatchStart.RemoveAll(this);
    kx_AIMananger::OnMaterStatsReceived.RemoveAll(this);
    kx_AIMananger::OnBotStatUpdate.RemoveAll(this);
}

void kx_AIShooterAgent::OnDestroy() {
    kx_MonoBehaviour::OnDestroy();
    // Not on being disabled: whoever joins must also learn that a bot is dead.
    kx_RealtimeCallbacks::PlayerEnteredRoom.RemoveAll(this);
    // Listeners are told with the actor already marked as dead, so they do not find a living entry
    // for a body that is going away.
    if (BotKRTAActor) BotKRTAActor->isAlive = false;
    kx_EventHandler::OnRemoteActorChange(AIName, BotKRTAActor, false);
}

// Reads the name and team that SpawnBot attached to the object. On the other clients it also
// points an existing record to this body; the master's SpawnBot does that for himself.
void kx_AIShooterAgent::GetEssentialData() {
    SetIdentity(View().InstantiationData(0).Get<std::string>(), View().InstantiationData(1).Get(Team::None));
    if (AIManager && !Network::IsMasterClient()) AIManager->UpdateBotView(*this, View().ViewId());
}

// Also used when the master's table renames the bot. Name and team are set first because
// BuildPlayer copies them into a fresh actor, which then replaces the former one in BotKRTAActor
// and is announced to the listeners.
void kx_AIShooterAgent::SetIdentity(const std::string& name, Team team) {
    AIName = name;
    AITeam = team;
    Self().SetName(name);
    BotKRTAActor = BuildPlayer(true);
    kx_EventHandler::OnRemoteActorChange(AIName, BotKRTAActor, true);
    CheckNamePlate();
}

KRTAPlayerPtr kx_AIShooterAgent::BuildPlayer(bool isAlive) {
    const auto actor = std::make_shared<KRTAPlayer>();
    actor->Name = AIName;
    actor->Actor = Self();
    actor->ActorView = FindView();
    actor->isRealPlayer = false;
    actor->isAlive = isAlive;
    actor->Team = AITeam;
    actor->AimPosition = AimTarget;
    actor->Agent = this;
    return actor;
}

void kx_AIShooterAgent::ApplyMasterInfo(const List<BotsStats>& stats) {
    for (const BotsStats& stat : stats) OnBotStatUpdate(stat);
}

void kx_AIShooterAgent::OnBotStatUpdate(const BotsStats& stat) {
    // Each bot is offered the whole table and takes just the record that carries its view id. The
    // name cannot serve as the key, because it may be what changes.
    if (stat.ViewID != View().ViewId()) return;
    BotStat = stat;
    SetIdentity(stat.Name, stat.Team);
}

void kx_AIShooterAgent::OnNetworkPlayerConnected(online::Player player) {
    // A newcomer has seen none of the earlier hits, so the master sends him the present health. It
    // also reaches him for a dead bot, as this listener stays until the body is destroyed.
    if (Network::IsMasterClient() && !player.IsLocal()) View().Call("RpcSync", player, AIHealth->Health);
}

// Called through Adopt, both for a body just spawned and for one taken over from an old master.
// From here on this client steers the bot, and OnUpdate no longer follows received poses.
void kx_AIShooterAgent::Init() {
    inControl_ = true;
    isGameStarted_ = TimeManager->ClockState() == RoomTimeState::Started;
    Agent->SetEnabled(true);
    // Starts the agent where the body stands now, which for a bot taken over is where the received
    // poses had brought it.
    Agent->Warp(Self().Position());
    AIWeapon->ChooseWeapon();
    // The first run is due at once, so the bot need not wait a whole interval for its candidates.
    InvokeRepeating("UpdateList", 0.0f, UpdatePlayerEach, &kx_AIShooterAgent::UpdateList);
    CheckNamePlate();
}

void kx_AIShooterAgent::OnMatchStart() {
    isGameStarted_ = kx_MatchServices::Instance()->MatchPhase() != MatchState::Waiting &&
                     TimeManager->ClockState() == RoomTimeState::Started;
}

// False outside the team modes, so no bot shows its name plate there.
bool kx_AIShooterAgent::isTeamMate() const {
    return IsTeamMode() && AITeam == kx_Extensions::GetPlayerTeam(Network::LocalPlayer());
}

void kx_AIShooterAgent::CheckNamePlate() {
    const auto game = kx_MatchServices::Instance();
    DrawName->SetName(AIName);
    // Unlike a player, a bot lives on into the next round.
    DrawName->SetFinished(game && game->RoundFinished());
    // The plate needs a local player with a body, a living bot and a common team. It is therefore
    // checked again whenever the local player spawns or the bot's identity changes.
    DrawName->Show(game && game->LocalPlayerObject() && !death && isTeamMate());
}

// A mirrored bot only glides towards the last received pose. A steered one notes its velocity,
// halts when the clock has run out, and otherwise acts on its target. Searching and patrolling
// belong to OnSlowUpdate.
void kx_AIShooterAgent::OnUpdate() {
    if (death || !Network::InRoom()) return;
    if (!inControl_) {
        const float blend = InterpolationRate * Time::Delta();
        Self().SetLocalPose(engine::Lerp(Self().LocalPosition(), correctPlayerPos_, blend),
                            engine::Lerp(Self().LocalRotation(), correctPlayerRot_, blend));
        return;
    }
    // Kept for the stream and for the footsteps; on the other clients the same field is filled by
    // OnSerializeView.
    vel = Agent->Velocity();
    if (TimeManager->ClockFinished()) {
        Agent->isStopped = true;
        return;
    }
    // The bot looks where it goes, unless it turns to something else in this frame.
    Agent->updateRotation = true;
    if (!isGameStarted_ || !m_Target) return;
    AgentState == AIAgentState::Covering ? OnCovering() : TargetControll();
}

void kx_AIShooterAgent::OnSlowUpdate() {
    if (death || !Network::InRoom() || !TimeManager || TimeManager->ClockFinished()) return;
    if (inControl_ && isGameStarted_) {
        // Releases the halt that OnUpdate sets while the clock is finished; without it a bot that
        // lives on would stand still in the next round.
        Agent->isStopped = false;
        if (m_Target) {
            CheckEnemysDistances();
        } else {
            SearchPlayers();
            RandomPatrol(IsTeamMode());
        }
        CalculateAngle();
    }
    // Outside the branch above, so mirrored bots are heard as well, using the received velocity.
    FootStep();
}

void kx_AIShooterAgent::OnSerializeView(online::StateStream& stream, const online::MessageInfo&) {
    if (stream.IsWriting()) return stream.Write(Self().LocalPosition(), Self().Rotation(), vel);
    stream.Sync(correctPlayerPos_, correctPlayerRot_, vel);
    // The first package places the body at once instead of letting it glide there from its spawn
    // point. For a dead bot it is used up without moving the body.
    if (!std::exchange(firstPackage_, true) && !death) Self().SetLocalPose(correctPlayerPos_, correctPlayerRot_);
}

void kx_AIShooterAgent::FootStep() {
    const float speed = engine::Length(vel);
    if (speed < QuietSpeed || !FootStepSource || FootSteps.empty()) return;
    // At speed 6 a step may follow after 0.45 seconds, at speed 3 after 0.6.
    if (Time::Now() - stepTime_ <= (speed > FastSpeed ? FastStepSeconds : StepSeconds)) return;
    stepTime_ = Time::Now();
    FootStepSource->Play(FootSteps[engine::Random().Range(0, FootSteps.Count())]);
}

// Turns the living bot off on this client and leaves the body lying; Fall adds the ragdoll. The
// respawn is arranged elsewhere, by the manager's OnBotDeath.
void kx_AIShooterAgent::OnDeath() {
    death = true;
    vel = {};
    // Stops the repeated UpdateList, which would give AimTarget its living name back after the
    // suffix is added below.
    CancelInvoke();
    Self().SetName(Self().Name() + DeadSuffix);
    AimTarget->SetName(AimTarget->Name() + DeadSuffix);
    Self().SetTag(DeadTag);
    AIWeapon->OnDeath();
    // Leads to OnDisable, which drops the match and table events. The listener for new players
    // stays.
    SetEnabled(false);
    Agent->SetEnabled(false);
    DrawName->Show(false);
    if (const auto capsule = GetComponent<engine::Collider>()) capsule->SetEnabled(false);
    BotKRTAActor->isAlive = false;
}

void kx_AIShooterAgent::Fall(const Vector3& from, bool isExplosion) {
    // The death can be reported more than once, but the body falls only the first time.
    if (std::exchange(fallen_, true)) return;
    if (!death) OnDeath();
    AIAnim->Ragdolled(from, isExplosion);
}

void kx_AIShooterAgent::BotDestroyRpc(wire::Table data, const online::MessageInfo& info) {
    // Removes the bot without a fall or a respawn delay. The call ends here on all clients, and
    // the master alone destroys the object, which belongs to the room.
    if (data.Has("instant")) {
        if (info.senderWasMaster && Network::IsMasterClient()) Network::Destroy(Self());
        return;
    }
    // Every client reports the death, but only the master's word fells a copy that is still alive.
    if (fallen_ || !(death || info.senderWasMaster)) return;
    // Must come before the Invoke below: Fall may run OnDeath, whose CancelInvoke would wipe out a
    // timer set earlier.
    Fall(data.Get("direction", Self().Position()), data.Has("explosion"));

    const float respawnTime = kx_GameData::Instance()->PlayerRespawnTime;
    if (Network::Time() - info.sentTime > respawnTime + 1.0f) Log::Info("The death call get with too much delay.");
    const auto* mode = kx_Extensions::GetGameModeInfo(GetGameMode());
    // In such a mode the body is meant to lie until the round ends, so no notice about a late
    // removal is wanted.
    if (mode && mode->onRoundStartedSpawn == kx_GameData::OnRoundStartedSpawn::WaitUntilRoundFinish) return;
    // A late respawn on a slow line is no fault of this client: the log file notes it.
    Invoke("Overdue", respawnTime + 2.0f, [] { Log::Info("For some reason this bot has not been destroyed yet."); });
}

void kx_AIShooterAgent::PlatformJump(float force, Vector3 direction, int viewID) {
    // The call names the bot that is to jump; a copy with another view id, or a dead one, ignores
    // it.
    if (viewID != View().ViewId() || death) return;
    Agent->isStopped = true;
    // Keeps the agent from moving the body while the animation component carries out the jump.
    Agent->updatePosition = false;
    AIAnim->PlatformJump(force, direction);
}

// The search works on this snapshot, renewed every UpdatePlayerEach seconds. Entries may die or
// vanish in between, so its users test each one again.
void kx_AIShooterAgent::UpdateList() {
    PlayersInRoom = AllPlayers();
    AimTarget->SetName(AIName);
}

// Real players come first, then bots. In a team mode those without a team and those of the bot's
// own team are left out, and a player without an actor is skipped.
List<Ref<Object>> kx_AIShooterAgent::AllPlayers() const {
    List<Ref<Object>> candidates;
    for (const online::Player& player : Network::PlayerList()) {
        const Team team = kx_Extensions::GetPlayerTeam(player);
        if (IsTeamMode() && (team == Team::None || team == AITeam)) continue;
        if (const KRTAPlayerPtr actor = kx_MatchServices::Instance()->FindActor(player.NickName())) {
            candidates.Add(actor->Actor);
        }
    }
    for (const Ref<Object>& bot : AIManager->GetOtherBots(AimTarget, AITeam)) candidates.Add(bot);
    return candidates;
}

void kx_AIShooterAgent::GetTarget(Ref<Object> t) {
    // An unchanged target is not sent again, so SearchPlayers may call this on each pass.
    if (!t || t == m_Target) return;
    m_Target = t;
    // The target may be an inner part such as another bot's AimTarget, while the view sits on the
    // root. So the root's id is sent, and the others look up their object through FindPlayerRoot.
    if (const auto view = t->Root().GetComponent<online::NetworkView>()) {
        View().Call("SyncTargetAI", online::Target::Others, view->ViewId());
    } else {
        Log::Info("This Target {}no have networkview", t->Name());
    }
}

void kx_AIShooterAgent::SyncTargetAI(int view) {
    // An id that leads to no one leaves the former target in place.
    if (const Ref<Object> actor = FindPlayerRoot(view)) m_Target = actor;
}

void kx_AIShooterAgent::KillTheTarget() {
    // Sent to all, this client included, so the target is cleared everywhere by the same call.
    if (m_Target) View().Call("ResetTarget", online::Target::All);
}

// Called by the manager after another bot's death. A cleared target sends the bot back to
// searching in its next OnSlowUpdate.
void kx_AIShooterAgent::CheckTargets() {
    if (!IsLiving(m_Target)) m_Target = nullptr;
}

// Gives a place to head for even without a target: the nearest living candidate in a team mode, or
// a point 3 units ahead if none is alive. In free-for-all, or with no candidates, the result is a
// default vector.
Vector3 kx_AIShooterAgent::TargetPosition() const {
    constexpr float StepAhead = 3.0f;
    if (m_Target) return m_Target->Position();
    if (isOneTeamMode() || PlayersInRoom.empty()) return {};
    const Ref<Object> nearest = GetNearestPlayer();
    return nearest ? nearest->Position() : Self().Position() + Self().Forward() * StepAhead;
}

float kx_AIShooterAgent::TargetDistance() const {
    return Distance(Self().Position(), TargetPosition());
}

void kx_AIShooterAgent::SearchPlayers() {
    for (const Ref<Object>& candidate : PlayersInRoom) {
        const auto bot = candidate ? candidate->Root().GetComponent<kx_AIShooterAgent>() : nullptr;
        // Only other living bots pass here. A real player has no such component and becomes a
        // target in other ways, such as the random choice below.
        if (!bot || bot->isDeath() || (IsTeamMode() && bot->AITeam == AITeam)) continue;
        if (Distance(Self().Position(), candidate->Position()) < LookRange) GetTarget(candidate);
    }
    // The flag is tested last, so the one random choice is not used up while the list is still
    // empty.
    if (GetRandomTargetOnStart && !PlayersInRoom.empty() && !std::exchange(randomOnStartTake_, true)) {
        m_Target = PlayersInRoom[engine::Random().Range(0, PlayersInRoom.Count())];
    }
    // A bot that was looking at or following someone now has nobody, so it goes over to searching;
    // other states are kept.
    if (!m_Target && (AgentState == AIAgentState::Looking || AgentState == AIAgentState::Following)) {
        AgentState = AIAgentState::Searching;
    }
}

Ref<Object> kx_AIShooterAgent::GetNearestPlayer() const {
    Ref<Object> nearest;
    // Serves as the limit as well as the starting value: a candidate at 1000 or farther is never
    // chosen. Of two at the same distance the earlier one stays.
    float least = FarthestCandidate;
    for (const Ref<Object>& candidate : PlayersInRoom) {
        if (!IsLiving(candidate)) continue;
        const float distance = Distance(Self().Position(), candidate->Position());
        if (distance >= least) continue;
        least = distance;
        nearest = candidate;
    }
    return nearest;
}

void kx_AIShooterAgent::CheckEnemysDistances() {
    if (Time::Now() < nextEnemysCheck_ || PlayersInRoom.empty()) return;
    CachedTargetDistance = TargetDistance();
    for (const Ref<Object>& candidate : PlayersInRoom) {
        if (!IsLiving(candidate) || candidate == m_Target) continue;
        const Vector3 offset = candidate->Position() - Self().Position();
        const float distance = engine::Length(offset);
        // With the target 20 away, a candidate at 14 gains 6 and may draw the bot off, while one
        // at 16 gains only 4 and may not. Beyond LosseRange nobody counts.
        if (distance > LosseRange || CachedTargetDistance - distance <= RetargetGain) continue;
        // The angle is measured from the nose to either side, so the field is 110 degrees wide in
        // all.
        if (engine::Angle(Self().Forward(), offset) >= RetargetAngle) continue;
        m_Target = candidate;
        // The pause keeps the bot from swinging to and fro between enemies at similar distances.
        nextEnemysCheck_ = Time::Now() + RetargetPause;
    }
}

void kx_AIShooterAgent::CalculateAngle() {
    // Cleared first, so a bot without a target does not keep the obstacle of its last one.
    ObstacleBetweenTarget = false;
    if (!m_Target) return;
    // Only the sideways offset in the bot's own space counts: 1.5 to the left or right is in
    // front, 2.5 is not.
    playerInFront = std::abs(Self().InverseTransformPoint(m_Target->Position()).x) < FrontHalfWidth;
    const auto isBlocked = [this](const Vector3& from, const Vector3& to) {
        const auto hit = engine::Physics::Linecast(from, to, ObstaclesLayer);
        // The local player's own body, if the line meets it, is not taken for an obstacle; any
        // other hit in ObstaclesLayer is.
        return hit && !hit->object->Root().HasTag(Tags::LocalPlayer);
    };
    const Vector3 muzzle = AIWeapon->FirePoint().Position();
    // The muzzle of a bot that stands at a wall may be beyond it.
    ObstacleBetweenTarget = isBlocked(muzzle, m_Target->Position()) || isBlocked(AimTarget->Position(), muzzle);
}
