/*
 * Decides when a bot shoots, throws or reloads, and replays those acts on the other clients. Fire
 * passes its checks in a fixed order and ends in either Shoot or ThrowGrenade; both act locally
 * and then send the others the aim or velocity already worked out, so that the copies need not
 * choose again. The gun is shared as an index into m_AIWeapons, and Weapon() may be used only once
 * HasWeapon() holds. Shots, pauses and grenades all push attackTime forward, while canFire blocks
 * everything during a reload.
 */
#include "game/bots/ai_shooter_weapon.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "game/bots/ai_animation.h"
#include "game/bots/ai_shooter_agent.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/ground/settings/game_data.h"
#include "game/player/weapons/projectiles/bullet.h"
#include "game/player/weapons/projectiles/projectile.h"

using engine::Random;
using online::Network;
using Arms = kx_AIAnimation::Arms;

namespace {

constexpr float PointBlank = 10.0f;
/// After this many shots in a row the bot may pause, or throw a grenade.
constexpr int BurstShots = 6;
constexpr float PauseChance = 2.0f / 15.0f, ShortestPause = 0.01f, LongestPause = 5.0f;
// Factors on AttackRate, which is an interval, so the larger one fires slower: a rate of 3 seconds
// becomes 6 to 15 seconds on the move.
constexpr float FastestMovingRate = 2.0f, SlowestMovingRate = 5.0f;
constexpr float BulletSpeed = 300.0f, ReplayedBulletSpeed = 200.0f;
constexpr float LowestPitch = 0.85f, HighestPitch = 1.1f;
/// How long the gun kicks, and how long it stays on its mark, after a shot.
constexpr float KickSeconds = 0.25f, AimSeconds = 2.0f;
constexpr float ReloadDelay = 0.25f, ReloadSoundSeconds = 0.5f;

constexpr float GrenadeChance = 24.0f / 200.0f;
constexpr int GrenadeID = 3;
constexpr float GrenadeDamage = 100.0f, GrenadeSpin = -5500.0f;
// Both count from the start of the throw, so the wait after a grenade includes the wind-up.
constexpr float WindUpSeconds = 0.2f, SecondsAfterGrenade = 3.3f;

}  // namespace

REGISTER_COMPONENT(kx_AIShooterWeapon);

void kx_AIShooterWeapon::AIWeapon::Describe(engine::Type<AIWeapon>& type) {
    type.Field("Name", &AIWeapon::Name)
        .Field("GunID", &AIWeapon::GunID)
        .Field("Bullets", &AIWeapon::Bullets)
        .Field("AttackRate", &AIWeapon::AttackRate)
        .Field("Damage", &AIWeapon::Damage)
        .Field("BulletName", &AIWeapon::BulletName)
        .Field("WeaponObject", &AIWeapon::WeaponObject, engine::Required)
        .Field("FirePoint", &AIWeapon::FirePoint, engine::Required)
        .Field("MuzzleFlash", &AIWeapon::MuzzleFlash)
        .Field("FireAudio", &AIWeapon::FireAudio)
        .Field("ReloadAudio", &AIWeapon::ReloadAudio);
}

const kx_GunInfo& kx_AIShooterWeapon::AIWeapon::Info() const {
    return kx_GameData::Instance()->GetWeapon(GunID);
}

void kx_AIShooterWeapon::Describe(engine::Type<kx_AIShooterWeapon>& type) {
    using Self = kx_AIShooterWeapon;
    type.Field("ForceFireWhenTargetClose", &Self::ForceFireWhenTargetClose)
        .Field("Grenades", &Self::Grenades)
        .Field("GrenadeSpeed", &Self::GrenadeSpeed)
        .Field("MinumumDistanceForGranades", &Self::MinumumDistanceForGranades)
        .Field("m_AIWeapons", &Self::m_AIWeapons)
        .Field("Aim", &Self::Aim)
        .Field("Grenade", &Self::Grenade, engine::Required)
        .Field("GrenadeFirePoint", &Self::GrenadeFirePoint, engine::Required)
        .Field("FireSource", &Self::FireSource, engine::Required)
        .Field("bullets", &Self::bullets, engine::Transient)
        .Field("canFire", &Self::canFire, engine::Transient)
        .Field("WeaponID", &Self::WeaponID, engine::Transient);
    // These names are the strings passed to View().Call in this class, so the two must change
    // together.
    type.Call("SyncAIWeapon", &Self::SyncAIWeapon, online::From::Master)
        .Call("RpcFire", &Self::RpcFire, online::From::Master)
        .Call("RpcReload", &Self::RpcReload, online::From::Master)
        .Call("FireGrenadeRPC", &Self::FireGrenadeRPC, online::From::Master);
}

void kx_AIShooterWeapon::OnCreate() {
    AI = GetComponent<kx_AIShooterAgent>();
    attackTime = Time::Now();
    kx_RealtimeCallbacks::PlayerEnteredRoom.Add(this, &kx_AIShooterWeapon::OnNetworkPlayerConnected);
}

void kx_AIShooterWeapon::OnDisable() {
    kx_RealtimeCallbacks::PlayerEnteredRoom.RemoveAll(this);
}

// Cuts off a reload, a wind-up and the arm timers. A throw stopped during its wind-up costs no
// grenade, since the count drops only after the wait.
void kx_AIShooterWeapon::OnDeath() {
    StopAllRoutines();
    CancelInvoke();
}

void kx_AIShooterWeapon::ChooseWeapon() {
    // Sent to all, the master included, so its own gun is also set up in SyncAIWeapon.
    if (!HasWeapon()) View().Call("SyncAIWeapon", online::Target::All, Random().Range(0, m_AIWeapons.Count()));
}

// A late player missed the call from ChooseWeapon, so the master repeats the index to that player
// alone.
void kx_AIShooterWeapon::OnNetworkPlayerConnected(online::Player player) {
    if (Network::IsMasterClient() && HasWeapon()) View().Call("SyncAIWeapon", player, WeaponID);
}

void kx_AIShooterWeapon::SyncAIWeapon(int ID) {
    // An index outside the list leaves the present gun and its bullets as they were.
    if (!m_AIWeapons.HasIndex(ID)) return;
    WeaponID = ID;
    bullets = Weapon().Bullets;
    for (const AIWeapon& gun : m_AIWeapons) gun.WeaponObject->SetActive(false);
    Weapon().WeaponObject->SetActive(true);
    AI->Anim->SetInteger("GunType", static_cast<int>(Weapon().Info().Type));
}

const Object& kx_AIShooterWeapon::FirePoint() const {
    return HasWeapon() ? *Weapon().FirePoint : Self();
}

void kx_AIShooterWeapon::Fire(FireReason fireReason) {
    if (!canFire || AI->ObstacleBetweenTarget) return;
    // Must come before the next check, because a forced shot does not need the target in front.
    if (ForceFireWhenTargetClose && AI->CachedTargetDistance < PointBlank) fireReason = FireReason::Forced;
    if ((fireReason == FireReason::Normal && !AI->playerInFront) || !HasWeapon()) return;
    if (!kx_AIShooterAgent::IsLiving(AI->m_Target)) return AI->KillTheTarget();
    // Ready must be asked before the time is compared, since it also notes that the target is
    // still in view. With the order swapped, a 3 second AttackRate would look like lost sight and
    // restart the reaction after each shot. The returns above do skip it, so a long reload or
    // obstacle makes the target count as new.
    if (!sight_.Ready(AI->m_Target.Get(), Aim) || Time::Now() < attackTime) return;

    if (!WantsGrenade()) return Shoot(fireReason);
    StartRoutine(ThrowGrenade(false, {}, {}));
    // ThrowGrenade writes attackTime too, so the order of these two lines matters.
    attackTime = Time::Now() + SecondsAfterGrenade;
}

// The draw comes last and is made only when the rest holds, giving 12% for each qualifying
// attempt. A throw does not reset FollowingShoots; only a pause does.
bool kx_AIShooterWeapon::WantsGrenade() const {
    return Grenades >= 1 && AI->TargetDistance() >= MinumumDistanceForGranades && FollowingShoots >= BurstShots &&
           Random().Value() < GrenadeChance;
}

void kx_AIShooterWeapon::Shoot(FireReason fireReason) {
    const float slowdown =
        fireReason == FireReason::OnMove ? Random().Range(FastestMovingRate, SlowestMovingRate) : 1.0f;
    attackTime = Time::Now() + Weapon().AttackRate * slowdown;

    // The random miss is drawn once here and the resulting point is sent, so the other clients
    // show the shot going the same way.
    const Vector3 muzzle = FirePoint().Position(), look = sight_.Aim(AI->TargetPosition(), Aim);
    const auto bullet =
        kx_Bullet::Launch(Weapon().BulletName, muzzle, engine::LookRotation(look - muzzle), ShotData(false));
    if (bullet) bullet->AISetUp(AI->AIName, View().ViewId(), AI->AITeam);
    ShowShot(look);
    View().Call("RpcFire", online::Target::Others, muzzle, look);

    ++FollowingShoots;
    // The shot that empties the magazine starts a reload and never a pause.
    if (--bullets <= 0) {
        StartRoutine(Reload());
    } else if (FollowingShoots >= BurstShots && Random().Value() < PauseChance) {
        // Added to the interval set above: a rate of 3 seconds and a pause of 2 put the next shot
        // 5 seconds after this one.
        attackTime += Random().Range(ShortestPause, LongestPause);
        FollowingShoots = 0;
    }
    isFiring = true;
}

void kx_AIShooterWeapon::RpcFire(Vector3 pos, Vector3 look) {
    if (!HasWeapon() || AI->isDeath()) return;
    kx_Bullet::Launch("bullet", pos, engine::LookRotation(look - pos), ShotData(true));
    ShowShot(look);
}

// A replayed shot carries no damage, so only the firing copy's bullet brings the gun's damage.
// Needs a chosen gun, which the callers check.
BulletData kx_AIShooterWeapon::ShotData(bool network) const {
    BulletData data;
    data.isNetwork = network;
    data.Damage = network ? 0.0f : Weapon().Damage;
    data.Position = Self().Position();
    data.MaxSpread = Aim.MaxSpread;
    data.Spread = Aim.Spread;
    data.Speed = network ? ReplayedBulletSpeed : BulletSpeed;
    data.LifeTime = 10.0f;
    data.WeaponID = Weapon().GunID;
    data.WeaponName = Weapon().Info().Name;
    data.ActorViewID = View().ViewId();
    data.KRTAActor = AI->BotKRTAActor;
    return data;
}

void kx_AIShooterWeapon::ShowShot(const Vector3& look) {
    if (FireSource->Enabled()) {
        FireSource->pitch = Random().Range(LowestPitch, HighestPitch);
        FireSource->Play(Weapon().FireAudio);
    }
    if (Weapon().MuzzleFlash) Weapon().MuzzleFlash->Play();

    aim_ = look;
    AI->AIAnim->SetArms(Arms::Firing);
    // Drops the timers of the shot before, so the arms stay up through a burst. With shots at 0
    // and 1 seconds, the mark is released at 3 seconds, not at 2.
    CancelInvoke();
    Invoke("Steady", KickSeconds, [this] { AI->AIAnim->ChangeArms(Arms::Firing, Arms::Aiming); });
    Invoke("Relax", AimSeconds, [this] {
        aim_.reset();
        AI->AIAnim->ChangeArms(Arms::Aiming, Arms::Idle);
    });
}

// Runs the same routine as the other clients and waits for it, so the reload lasts as long as its
// sounds: three of them take 0.25 + 3 * 0.5 = 1.75 seconds. The magazine counts as full only after
// that.
Routine kx_AIShooterWeapon::Reload() {
    canFire = false;
    View().Call("RpcReload", online::Target::Others);
    co_await RpcReload();
    canFire = true;
    bullets = Weapon().Bullets;
}

Routine kx_AIShooterWeapon::RpcReload() {
    if (!HasWeapon() || AI->isDeath()) co_return;
    co_await engine::Seconds(ReloadDelay);
    AI->AIAnim->SetArms(Arms::Reloading);
    for (int index = 0; Weapon().ReloadAudio.HasIndex(index); ++index) {
        FireSource->PlayOneShot(Weapon().ReloadAudio[index]);
        co_await engine::Seconds(ReloadSoundSeconds);
    }
    AI->AIAnim->SetArms(Arms::Idle);
}

Routine kx_AIShooterWeapon::FireGrenadeRPC(Vector3 velocity, Vector3 forward) {
    if (HasWeapon() && !AI->isDeath()) co_await ThrowGrenade(true, velocity, forward);
}

// With `network` false the passed velocity and forward are ignored and worked out after the
// wind-up; with it true they are used as sent, and no grenade is counted or announced again.
Routine kx_AIShooterWeapon::ThrowGrenade(bool network, Vector3 velocity, Vector3 forward) {
    AI->AIAnim->PlayThrow();
    attackTime = Time::Now() + Weapon().AttackRate;
    // The target may die during the wind-up, and the grenade must not then go to the middle of the map.
    Vector3 target = AI->TargetPosition();
    co_await engine::Seconds(WindUpSeconds);
    AI->AIAnim->ChangeArms(Arms::Reloading, Arms::Idle);

    const Vector3 hand = GrenadeFirePoint->Position();
    if (!network) {
        // The target may have moved during the wait; if it is gone, the position taken before the
        // wait stands.
        if (AI->m_Target) target = AI->TargetPosition();
        velocity = GetVelocity(target);
        forward = target - hand;
        --Grenades;
        View().Call("FireGrenadeRPC", online::Target::Others, velocity, forward);
    }
    // Starts from the gun's data for the owner and the network flag, then replaces what belongs to
    // the gun.
    BulletData data = ShotData(network);
    data.Damage = GrenadeDamage;
    data.MaxSpread = 0.1f;
    data.Spread = 0.9f;
    data.Speed = GrenadeSpeed;
    data.LifeTime = 5.0f;
    data.WeaponID = GrenadeID;
    data.WeaponName = "Grenade";
    const auto grenade = kx_Projectile::Throw(Grenade, hand, engine::LookRotation(forward), {}, data);
    grenade->AISetUp(View().ViewId(), AI->AITeam, AI->AIName);
    const auto body = grenade->GetComponent<engine::Rigidbody>();
    body->SetVelocity(velocity);
    body->AddTorque(grenade->Self().Right() * GrenadeSpin);
}

// Solves offset = v * t + gravity * t * t / 2 for a start speed of ThrowSpeed. Of the two flight
// times it takes the longer, which is the high lob. With gravity 10 and a level target 20 metres
// away, b is 225, the discriminant 10625 and the flight about 2.56 seconds, so the grenade leaves
// at about 7.8 forward and 12.8 up, which is 15 in all.
Vector3 kx_AIShooterWeapon::GetVelocity(const Vector3& target) const {
    const Vector3 offset = target - Self().Position(), gravity = engine::Physics::Gravity();
    const float pull = engine::SquaredLength(gravity);
    const float b = engine::Dot(offset, gravity) + ThrowSpeed * ThrowSpeed;
    const float discriminant = b * b - pull * engine::SquaredLength(offset);
    // Without gravity the division below would fail. A negative discriminant means out of reach:
    // at gravity 10, a level target beyond 22.5 metres gets the flat throw.
    if (pull > 0.0f && b > 0.0f && discriminant >= 0.0f) {
        const float flightSeconds = std::sqrt(2.0f * (b + std::sqrt(discriminant)) / pull);
        return offset / flightSeconds - gravity * flightSeconds / 2.0f;
    }
    const Vector3 heading = engine::Normalized(Vector3(offset.x, 0.0f, offset.z));
    return heading * ThrowSpeed + engine::Axis::Up * FlatThrowLift;
}
