/*
 * Launches a thrown object and replaces it with its payload when it goes off. Throw copies the
 * template and calls SetUp, which sets the speed and, without OnHit, starts a countdown; with
 * OnHit, a contact sets it off instead. Both ways end in Explode, which hands the stored bullet
 * data to the payload. For a bot's throw AISetUp has to run before that, because Explode reads the
 * AI fields.
 */
#include "game/player/weapons/projectiles/projectile.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/ground/services/match_services.h"
#include "game/player/items/damage_area.h"
#include "game/player/weapons/projectiles/explosion_damage.h"
#include "game/player/weapons/projectiles/impacts.h"

namespace {

constexpr float SpinTorque = 12.0f;
/// Impact speeds, in metres per second, between which a bounce goes from silent to loud.
constexpr float QuietestBounce = 1.5f, LoudestBounce = 8.0f;

}  // namespace

void kx_Projectile::Describe(engine::Type<kx_Projectile>& type) {
    type.Field("m_Type", &kx_Projectile::m_Type)
        .Field("OnHit", &kx_Projectile::OnHit)
        .Field("TimeToExploit", &kx_Projectile::TimeToExploit)
        .Field("explosion", &kx_Projectile::explosion, engine::Required)
        .Field("BounceSound", &kx_Projectile::BounceSound);
}

// The template must carry a kx_Projectile, while a rigid body is optional: without one it is
// neither spun nor launched.
Ref<kx_Projectile> kx_Projectile::Throw(Ref<Object> original, const Vector3& position, const Quaternion& rotation,
                                        const Vector3& spin, const BulletData& data) {
    const Ref<Object> object = engine::Instantiate(original, position, rotation);
    if (const auto body = object->GetComponent<engine::Rigidbody>()) body->SetAngularVelocity(spin);
    const Ref<kx_Projectile> projectile = object->GetComponent<kx_Projectile>();
    projectile->SetUp(data);
    return projectile;
}

void kx_Projectile::SetUp(const BulletData& s) {
    data_ = s;
    body_ = GetComponent<engine::Rigidbody>();
    // The added 1 keeps it moving even at a Speed of 0; a Speed of 20 gives 21.
    if (body_) body_->SetVelocity(Self().Forward() * (s.Speed + 1.0f));
    if (s.KRTAActor) Impacts::IgnoreShooter(Self(), s.KRTAActor->Actor);
    // The first tick comes after one second, so a TimeToExploit of 10 runs out on the tenth tick,
    // ten seconds after SetUp.
    if (!OnHit) InvokeRepeating("Counter", 1.0f, 1.0f, &kx_Projectile::Counter);
}

void kx_Projectile::AISetUp(int viewID, Team team, const std::string& botName) {
    AIViewID = viewID;
    AITeam = team;
    BotName = botName;
    AIFrom = true;
}

void kx_Projectile::OnPhysicsStep() {
    // Acceleration leaves the mass out, so heavy and light projectiles gain spin alike.
    if (body_) body_->AddTorque(engine::Axis::Up * SpinTorque, engine::ForceMode::Acceleration);
}

void kx_Projectile::Counter() {
    if (--TimeToExploit <= 0) Explode(Self().Position(), Quaternion());
}

void kx_Projectile::OnCollisionEnter(const engine::Collision& collision) {
    // The flag keeps a further contact from creating a second payload.
    if (collision.collider->Self().HasTag("Projectile") || exploded_) return;
    if (!OnHit) {
        // Just the speed along the normal counts, so sliding over the ground stays quiet. At 1.5
        // the volume is 0, at 4.75 it is 0.5 and from 8 on it is 1.
        const float speed = std::abs(engine::Dot(collision.relativeVelocity, collision.normal));
        const float volume = engine::InverseLerp(QuietestBounce, LoudestBounce, speed);
        if (BounceSound && volume > 0.0f) engine::AudioSource::PlayClipAtPoint(BounceSound, collision.point, volume);
        return;
    }
    Explode(collision.point, engine::FromToRotation(engine::Axis::Up, collision.normal));
    if (collision.rigidbody)
        collision.rigidbody->AddForce(Self().Forward() * data_.ImpactForce, engine::ForceMode::Impulse);
}

void kx_Projectile::Explode(const Vector3& position, const Quaternion& rotation) {
    exploded_ = true;
    // Stops the countdown, so that Counter cannot call this again.
    CancelInvoke();
    engine::Destroy(Self());
    const Ref<Object> payload = engine::Instantiate(explosion, position, rotation);

    // Smoke matches neither branch: its payload is created and left as the template has it.
    if (m_Type == ProjectileType::Grenade) {
        const Ref<kx_ExplosionDamage> blast = payload->GetComponent<kx_ExplosionDamage>();
        blast->SetUp(data_, kx_MatchServices::LocalPlayerViewID);
        if (AIFrom) blast->AISetUp(AIViewID, AITeam, BotName);
    } else if (m_Type == ProjectileType::Molotov) {
        const std::string player = data_.KRTAActor ? data_.KRTAActor->Name : kx_RealtimeHelper::LocalName();
        payload->GetComponentInChildren<kx_DamageArea>()->SetInfo(AIFrom ? BotName : player, data_.isNetwork,
                                                                  data_.KRTAActor);
    }
}

REGISTER_COMPONENT(kx_Projectile);
