// What a bot does about its target: follow, take cover, look or patrol.
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/bots/ai_animation.h"
#include "game/bots/ai_shooter_agent.h"
#include "game/bots/ai_shooter_health.h"
#include "game/bots/ai_shooter_weapon.h"
#include "game/bots/cover_points.h"

using enum AIAgentState;
using enum AIAgentCoverArea;
using engine::Random;

namespace {

// Distances to the target.
constexpr float ArmsLength = 3.0f, TooNearToMove = 7.0f, SureShotDistance = 12.0f, RunDistance = 20.0f;
constexpr float RedrawPatrolDistance = 5.2f;
// How near a bot must get to where it is going.
constexpr float ExactStop = 0.1f, PatrolStop = 1.0f;
/// A destination that has moved less than this is not worth a new path.
constexpr float SameDestination = 0.5f;

constexpr float RandomCoverRadius = 30.0f, PatrolCoverRadius = 20.0f, PatrolCoverChance = 0.1f;
constexpr float NearPatrolRadius = 5.0f, FarPatrolRadius = 8.0f;
constexpr float LeastCoverSeconds = 5.0f, LostInCoverSeconds = 7.0f, LookSeconds = 5.0f, PatrolSeconds = 5.0f;
constexpr int MostExtraPatrolSeconds = 4, MostCoverSwitches = 3, FramesBetweenLostPaths = 300;
constexpr int HalfHealth = 50;
constexpr float CrouchedSpeed = 2.0f;

bool CoinFlip() {
    return Random().Value() > 0.5f;
}

}  // namespace

// Sorts the target by distance into lost, near or in between. With the default ranges, 50 or more
// is lost, 10 or less is followed, and 30 gives OnTargetInSight(true) because it is past the look
// range of 25. The distance is cached first, since the methods called from here read it.
void kx_AIShooterAgent::TargetControll() {
    CachedTargetDistance = TargetDistance();
    if (CachedTargetDistance >= LosseRange) {
        OnTargetLost();
    } else if (CachedTargetDistance <= FollowRange) {
        Follow();
    } else {
        OnTargetInSight(CachedTargetDistance >= LookRange);
    }
}

// A hunting bot keeps its target: in team modes it walks on towards it, otherwise it patrols
// around it. A bot that is neither hunting nor searching forgets the target.
void kx_AIShooterAgent::OnTargetLost() {
    Trace(Decision::Lost);
    const bool hunting = AgentState == Following || personal;
    if (hunting && IsTeamMode()) {
        // A target moves, so its path is renewed now and then, but only on every 300th frame while
        // one exists.
        if (!Agent->HasPath() || Time::FrameCount() % FramesBetweenLostPaths == 0) HeadForTarget();
    } else if (hunting || AgentState == Searching) {
        RandomPatrol(true);
    } else {
        m_Target = nullptr;
        RandomPatrol(false);
    }
    SetSpeed(walkSpeed);
    if (!AIWeapon->isFiring) AIAnim->SetArms(kx_AIAnimation::Arms::Running);
}

void kx_AIShooterAgent::OnTargetInSight(bool overrideCover) {
    Trace(Decision::InSight);
    if (AgentState == Following || ForceFollowAtHalfHealth()) {
        // Cover stands first for its effects: it can change the state and the destination even
        // when AllOrNothing then sends the bot on to Follow.
        if (Cover(overrideCover) && TimeInCover() < maxCoverTime && !AllOrNothing) {
            Trace(Decision::HoldCover);
            AIWeapon->Fire(CachedTargetDistance < SureShotDistance ? FireReason::Forced : FireReason::OnMove);
            SetCrouch(true);
        } else if (CachedTargetDistance > ArmsLength) {
            Follow();
        } else {
            Cover(true, ToRandomPoint);
        }
    } else if (AgentState == Covering) {
        if (TimeInCover() >= LeastCoverSeconds && CachedTargetDistance >= TooNearToMove) Cover(true);
    } else {
        Look();
        SetCrouch(false);
        SetSpeed(m_Target && CachedTargetDistance > RunDistance ? RunSpeed : walkSpeed);
    }
}

void kx_AIShooterAgent::Follow() {
    if (AgentState == Covering && CoinFlip()) return;
    Trace(Decision::Follow);
    lookToDirection_ = false;
    SetCrouch(false);
    HeadForTarget();
    // A target behind a wall or on another floor is not at arm's length: stepping back from it would never end.
    if (CachedTargetDistance > ArmsLength || ObstacleBetweenTarget) {
        SetSpeed(CachedTargetDistance > RunDistance ? RunSpeed : walkSpeed);
        // At this range it fires whichever way it walks.
        if (CachedTargetDistance <= FollowRange && !ObstacleBetweenTarget) LookAtTarget();
        return AIWeapon->Fire(FireReason::Normal);
    }
    SetSpeed(walkSpeed);
    if (!Cover(true, ToTarget) && !Cover(true, ToRandomPoint)) {
        Trace(Decision::StepBack);
        SetDestination(Self().Position() - Self().Forward() * ArmsLength, ExactStop);
    }
    // Set after the attempts, since a failed Cover may leave Searching behind. In the Covering
    // state, Look turns and fires without running its timer.
    AgentState = Covering;
    Look();
    // Look crouches when the target is in front, so standing up has to come after it.
    SetCrouch(false);
    AIWeapon->Fire(FireReason::Forced);
}

// Returns true only when a cover point was taken. A false answer still has effects: an aggressive
// bot more than 20 away goes back to Following, a bot with a target hunts it, and one without a
// target may walk to a forced cover point with its state unchanged.
bool kx_AIShooterAgent::Cover(bool overridePoint, AIAgentCoverArea coverArea) {
    if (IsAgressive() && TargetDistance() > RunDistance) {
        AgentState = Following;
        return false;
    }
    const Object& reference = coverArea == ToTarget && m_Target ? *m_Target : Self();
    if (!overridePoint) {
        CoverPoint = CoverManager->GetCloseCover(reference);
    } else if (IsPathComplete()) {
        CoverPoint = coverArea == ToRandomPoint ? CoverManager->GetCoverOnRadius(reference, RandomCoverRadius)
                                                : CoverManager->GetCloseCover(reference, CoverPoint);
    }

    if (CoverPoint) {
        Trace(Decision::TakeCover);
        SetSpeed(playerInFront ? walkSpeed : RunSpeed);
        SetDestination(CoverPoint->Self().Position(), ExactStop);
        AgentState = Covering;
        coverTime_ = Time::Now();
        AIWeapon->Fire(IsAgressive() ? FireReason::Normal : FireReason::OnMove);
        LookAtTarget();
        return true;
    }
    if (m_Target) {
        Trace(Decision::Hunt);
        HeadForTarget();
        SetSpeed(TargetDistance() < RunDistance ? walkSpeed : RunSpeed);
        personal = true;
        AgentState = Searching;
    } else if ((CoverPoint = CoverManager->GetCloseCoverForced(Self()))) {
        SetDestination(CoverPoint->Self().Position(), ExactStop);
        SetSpeed(CoinFlip() ? walkSpeed : RunSpeed);
    }
    return false;
}

// The first branch that fits runs, so their order is the priority: a target in front and within
// look range comes before stale cover, and forced fire before changing cover at a distance.
void kx_AIShooterAgent::OnCovering() {
    Trace(Decision::Covering);
    const float distance = CachedTargetDistance = TargetDistance();
    const bool coverIsStale = TimeInCover() >= maxCoverTime;
    if (distance <= LookRange && playerInFront) {
        if (!Agent->HasPath() && IsAgressive()) {
            AgentState = Following;
            HeadForTarget();
        } else if (!Agent->HasPath()) {
            Cover(false);
        }
        AIWeapon->Fire(FireReason::Normal);
    } else if (distance > LosseRange && TimeInCover() >= LostInCoverSeconds) {
        AgentState = Searching;
        SetCrouch(false);
        AIWeapon->Fire(FireReason::OnMove);
    } else if (forceCoverFire_ && !ObstacleBetweenTarget) {
        AIWeapon->Fire(FireReason::Forced);
        if (coverIsStale) SwichCover();
    } else if (distance >= TooNearToMove && coverIsStale) {
        SwichCover();
        AIWeapon->Fire(FireReason::OnMove);
    } else if (playerInFront) {
        SetSpeed(walkSpeed);
        AIWeapon->Fire(FireReason::Forced);
    } else {
        Look();
        SetCrouch(false);
        SetSpeed(RunSpeed);
    }
    // Comes after the branches, because some of them stand the bot up. If one has just changed the
    // state to Following, SetCrouch ignores the wish.
    if (IsPathComplete() && CoverPoint && CoverPoint->Crouch) SetCrouch(true);
    lookToDirection_ ? LookToHitDirection() : LookAtTarget();
}

void kx_AIShooterAgent::SwichCover() {
    if (!IsPathComplete()) return;
    // The counter passes at 0, 1, 2 and 3, so four calls look for new cover and the next one
    // charges and starts the count again.
    if (switchCoverTimes_ <= MostCoverSwitches) {
        Trace(Decision::SwitchCover);
        Cover(true, ToTarget);
        ++switchCoverTimes_;
        return;
    }
    Trace(Decision::Charge);
    AgentState = Following;
    HeadForTarget();
    switchCoverTimes_ = 0;
    AllOrNothing = true;
}

// Outside cover the time spent looking adds up over frames; once it reaches 5 seconds the bot
// starts Following and skips turning and firing for that call. In cover the timer stands still.
void kx_AIShooterAgent::Look() {
    Trace(Decision::Look);
    if (AgentState != Covering) {
        if (lookTime_ >= LookSeconds) {
            AgentState = Following;
            lookTime_ = 0.0f;
            return;
        }
        AgentState = Looking;
        lookTime_ += Time::Delta();
    }
    TurnTowards(TargetPosition() - Self().Position());
    AIWeapon->Fire(FireReason::Normal);
    SetCrouch(playerInFront);
    lookToDirection_ = false;
}

void kx_AIShooterAgent::LookAtTarget() {
    if (m_Target) TurnTowards(m_Target->Position() - Self().Position());
}

void kx_AIShooterAgent::LookToHitDirection() {
    if (!m_Target || !lastHitDirection_) return;
    TurnTowards(m_Target->Position() - *lastHitDirection_);
    SetCrouch(playerInFront);
    SetSpeed(playerInFront ? walkSpeed : RunSpeed);
}

// A covering bot with its target in front stays and is set to forced fire; otherwise it seeks
// other cover. While Following within look range it only turns, and in the remaining cases it
// looks for cover.
void kx_AIShooterAgent::OnGetHit(const Vector3& pos) {
    lastHitDirection_ = pos;
    if (AgentState == Covering) {
        lookToDirection_ = !playerInFront;
        if (playerInFront) {
            forceCoverFire_ = true;
        } else {
            Cover(true);
        }
        if (AIHealth->Health <= HalfHealth && IsPathComplete()) Cover(true);
    } else if (AgentState == Following && TargetDistance() <= LookRange) {
        lookToDirection_ = true;
    } else {
        Cover(false);
    }
}

// With precision the bot searches near the target position, in a radius of 5 or 8, and its
// behaviour decides the next state. Without it, the bot roams within PatrolRadius and gives up
// forced fire.
void kx_AIShooterAgent::RandomPatrol(bool precision) {
    if (death) return;
    Trace(Decision::Patrol);
    float radius = PatrolRadius;
    if (!precision) {
        AgentState = Patroling;
        forceCoverFire_ = false;
    } else if (TargetDistance() < LookRange) {
        if (!m_Target) m_Target = GetNearestPlayer();
        radius = NearPatrolRadius;
        AgentState = agentBehave == AIAgentBehave::Protective ? Covering : Looking;
    } else {
        radius = FarPatrolRadius;
        AgentState = IsAgressive() ? Following : Searching;
    }
    lookToDirection_ = AIWeapon->isFiring = false;

    if (!Agent->HasPath() || TargetDistance() <= RedrawPatrolDistance || Time::Now() - lastPathTime_ > PatrolSeconds) {
        ChoosePatrolPoint(radius);
    }
    SetDestination(finalPosition_, PatrolStop);
}

void kx_AIShooterAgent::ChoosePatrolPoint(float radius) {
    const Ref<kx_AICoverPoint> cover =
        Random().Value() > PatrolCoverChance ? nullptr : CoverManager->GetCoverOnRadius(Self(), PatrolCoverRadius);
    Vector3 point = cover ? cover->Self().Position() : TargetPosition() + Random().InsideSphere() * radius;
    if (isOneTeamMode() && !m_Target) point += Self().Position();
    // If no walkable place lies within the radius, the last patrol point stays.
    finalPosition_ = engine::NavMesh::SamplePosition(point, radius).value_or(finalPosition_);
    // Dating the path up to 4 seconds ahead varies the wait: with the 5 of PatrolSeconds, a point
    // lasts between 5 and 9 seconds unless another reason to redraw comes first.
    lastPathTime_ = Time::Now() + static_cast<float>(Random().Range(0, MostExtraPatrolSeconds + 1));
    SetCrouch(false);
    SetSpeed(CachedTargetDistance > LookRange ? RunSpeed : walkSpeed);
}

void kx_AIShooterAgent::TurnTowards(const Vector3& direction) {
    // The body stays upright; the head and chest do the rest.
    const Vector3 level(direction.x, 0.0f, direction.z);
    if (level == Vector3(0.0f)) return;
    // The navigation agent would otherwise turn the body along its path and work against this
    // rotation.
    Agent->updateRotation = false;
    // Covers a share of the remaining angle per call: at 0.02 seconds and a RotationLerp of 6 it
    // is 12 percent, so the turn slows down towards its end.
    Self().SetRotation(engine::Slerp(Self().Rotation(), engine::LookRotation(level), Time::Delta() * RotationLerp));
}

void kx_AIShooterAgent::SetCrouch(bool crouch) {
    crouch = crouch && AgentState != Looking && AgentState != Following;
    // The flag is stored before SetSpeed reads it, and the animator hears only of changes.
    if (std::exchange(crouching_, crouch) != crouch) Anim->SetBool("Crouch", crouch);
    // Standing also resets the speed to walking, so a caller that wants to run must call SetSpeed
    // afterwards.
    SetSpeed(crouch ? crounchSpeed : walkSpeed);
}

void kx_AIShooterAgent::SetSpeed(float speed) {
    Agent->speed = crouching_ ? CrouchedSpeed : speed;
}

void kx_AIShooterAgent::SetDestination(const Vector3& point, float stop) {
    Agent->stoppingDistance = stop;
    // Compared with the last accepted point, not the last request, so small steps add up: a target
    // drifting 0.2 per call is followed on the third call, at 0.6.
    if (engine::Distance(point, destination_) >= SameDestination) destination_ = point;
    Agent->SetDestination(destination_);
}

void kx_AIShooterAgent::HeadForTarget() {
    // Stopping short of a target that it cannot see could leave the bot round the corner for good.
    SetDestination(TargetPosition(), ObstacleBetweenTarget ? PatrolStop : ArmsLength);
}

bool kx_AIShooterAgent::IsPathComplete() const {
    return Agent->Status() == engine::PathStatus::Complete;
}

bool kx_AIShooterAgent::ForceFollowAtHalfHealth() const {
    return forceFollowAtHalfHealth && AIHealth->Health < HalfHealth;
}

void kx_AIShooterAgent::Trace(Decision decision) {
    if (!DebugStates) return;
    // The first decision of a frame empties the line. Taking and holding cover reads 1&5&2, for
    // InSight, TakeCover and HoldCover; the numbers are positions in the enum, so a value inserted
    // in the middle shifts them.
    const bool isNewDebug = std::exchange(tracedFrame_, Time::FrameCount()) != Time::FrameCount();
    if (isNewDebug) DebugLine.clear();
    DebugLine += engine::Format(isNewDebug ? "{0}" : "&{0}", static_cast<int>(decision));
}
