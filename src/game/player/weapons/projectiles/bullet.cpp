/*
 * Flies a pooled bullet by casting a ray along each frame's step, so that a fast one cannot skip a
 * thin wall between two frames. Launch takes it from a pool and SetUp resets its state; OnUpdate
 * then moves it until it hits or its time runs out. OnHit picks a handler by the tag of the struck
 * object. A replay (isNetwork) gives no damage and no push, but can still leave a decal or blood.
 */
#include "game/player/weapons/projectiles/bullet.h"

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "game/ground/records/damage_data.h"
#include "game/ground/services/match_services.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/tags.h"
#include "game/ground/utility/object_pooling.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/object/player_network.h"
#include "game/player/weapons/projectiles/impacts.h"

namespace {
constexpr float FlightSeconds = 5.0f;
}

void kx_Bullet::Describe(engine::Type<kx_Bullet>& type) {
    type.Field("HittableLayers", &kx_Bullet::HittableLayers).Field("Trail", &kx_Bullet::Trail);
}

Ref<kx_Bullet> kx_Bullet::Launch(std::string_view pool, const Vector3& position, const Quaternion& rotation,
                                 const BulletData& info) {
    const Ref<kx_ObjectPooling> pools = kx_ObjectPooling::Instance();
    const Ref<Object> object = pools ? pools->Instantiate(pool, position, rotation) : nullptr;
    if (!object) return nullptr;
    const Ref<kx_Bullet> bullet = object->GetComponent<kx_Bullet>();
    bullet->SetUp(info);
    return bullet;
}

void kx_Bullet::SetUp(const BulletData& info) {
    bulletData = info;
    // A reused bullet may still carry a bot's identity. The empty name marks a player's shot,
    // which HitPlayerCapsule relies on, so a bot's AISetUp has to come after this.
    AISetUp({}, kx_MatchServices::LocalPlayerViewID, Team::All);
    hasHit_ = false;
    returnTime_ = Time::Now() + FlightSeconds;

    // Each call draws a new value: a Spread of 2 and a MaxSpread of 3 give between -6 and 6 m/s,
    // separately for sideways and up.
    const auto drift = [&] { return info.Spread * engine::Random().Range(-info.MaxSpread, info.MaxSpread); };
    // This is a velocity that OnUpdate adds to velocity_, not a unit direction; its forward part
    // of 1 makes a Speed of 200 fly at 201 m/s.
    direction_ = Self().TransformDirection({drift(), drift(), 1.0f});
    velocity_ = Self().Forward() * info.Speed;
    if (Trail) Trail->SetEnabled(kx_GameData::Instance()->BulletTracer);
}

void kx_Bullet::AISetUp(const std::string& AIname, int viewID, Team aiTeam) {
    AIFrom = AIname;
    ActorViewID = viewID;
    AITeam = aiTeam;
}

void kx_Bullet::OnUpdate() {
    if (hasHit_) return;
    if (Time::Now() >= returnTime_) return Disable();

    const Vector3 from = Self().Position();
    const Vector3 step = (velocity_ + direction_) * Time::Delta();
    const float length = engine::Length(step);
    // A frame with no elapsed time gives a zero step, which has no direction to cast along.
    if (length <= 0.0f) return;
    const auto hit = engine::Physics::Raycast(from, step, length, HittableLayers);
    Self().SetPosition(hit ? hit->point : from + step);
    if (!hit) return;
    hasHit_ = true;
    OnHit(*hit);
    Disable();
}

void kx_Bullet::Disable() {
    hasHit_ = true;
    AIFrom.clear();
    Self().SetActive(false);
}

void kx_Bullet::OnHit(const engine::RaycastHit& hit) {
    if (!bulletData.isNetwork && hit.rigidbody) {
        hit.rigidbody->AddForceAtPosition(Self().Forward() * bulletData.ImpactForce, hit.point);
    }
    // The first matching tag wins. An object tagged Projectile and none of the others gets neither
    // a mark nor damage.
    const Object& target = *hit.object;
    if (target.HasTag(Tags::BodyPart)) {
        HitBodyPart(hit);
    } else if (target.HasTag(Tags::Bot) || target.HasTag("Respawnable")) {
        HitBot(hit);
    } else if (target.HasTag(Tags::LocalPlayer)) {
        HitPlayerCapsule(hit);
    } else if (!target.HasTag("Projectile")) {
        HitSurface(hit);
    }
}

DamageData kx_Bullet::BuildDamageData() const {
    DamageData data;
    // The fraction is cut off: 33.9 becomes 33.
    data.Damage = static_cast<int>(bulletData.Damage);
    // Despite its name, Direction carries the shooter's position here.
    data.Direction = bulletData.Position;
    data.KRTAActor = bulletData.KRTAActor;
    data.ActorViewID = ActorViewID;
    data.GunID = bulletData.WeaponID;
    data.From = bulletData.KRTAActor ? bulletData.KRTAActor->Name : AIFrom;
    return data;
}

void kx_Bullet::HitBodyPart(const engine::RaycastHit& hit) {
    // A replay leaves before ShowBlood, so it marks no body part, whereas in HitBot it still draws
    // blood.
    if (bulletData.isNetwork) return;
    DamageData data = BuildDamageData();
    if (data.KRTAActor && !data.KRTAActor->isRealPlayer) data.Cause = DamageCause::Bot;
    if (const auto part = hit.object->GetComponent<IKRTADamageable>()) part->ReceiveDamage(data);
    Impacts::ShowBlood(hit);
}

void kx_Bullet::HitBot(const engine::RaycastHit& hit) {
    if (!bulletData.isNetwork) {
        if (!bulletData.KRTAActor) {
            Log::Info("Bullet ownerID {} not found, ignore this if a player just enter in the match.", ActorViewID);
            return;
        }
        // Keeps a bot from being hit by its own bullet; this works by name, so the bot's root
        // object has to be named like its actor.
        if (hit.object->Root().Name() == bulletData.KRTAActor->Name) return;
        if (const auto bot = hit.object->GetComponent<IKRTADamageable>()) bot->ReceiveDamage(BuildDamageData());
    }
    Impacts::ShowBlood(hit);
}

/// The local player has no hit boxes on his own client, so the bullets of its bots hit his capsule.
void kx_Bullet::HitPlayerCapsule(const engine::RaycastHit& hit) {
    const Ref<kx_PlayerHealthManager> health = hit.object->GetComponent<kx_PlayerHealthManager>();
    // An empty AIFrom means that a player fired, and such a bullet does nothing to this capsule.
    if (bulletData.isNetwork || !health || AIFrom.empty()) return;
    const Ref<kx_PlayerNetwork> player = hit.object->GetComponent<kx_PlayerNetwork>();
    // Team mates of the bot are spared, except in one-team mode, where the teams are not compared.
    if (!isOneTeamModeUpdate() && player && player->RemoteTeam == AITeam) return;
    DamageData data = BuildDamageData();
    data.Cause = DamageCause::Bot;
    health->GetDamage(data);
}

void kx_Bullet::HitSurface(const engine::RaycastHit& hit) {
    Impacts::ShowDecal(hit);
    // The decal is already placed, so replays mark the surface too.
    if (bulletData.isNetwork) return;
    if (const auto target = hit.object->GetComponent<IKRTADamageable>()) target->ReceiveDamage(BuildDamageData());
}

REGISTER_COMPONENT(kx_Bullet);
