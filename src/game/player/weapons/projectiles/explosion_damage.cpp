/*
 * Applies an explosion's damage once, at the object's start, on the client that caused it. SetUp,
 * followed by AISetUp when a bot is behind it, has to run before OnStart, which reads what they
 * stored. OnStart schedules the object's removal, shakes the camera, then treats players and bots
 * in separate passes that share one line-of-sight test and one linear falloff. A replay
 * (isNetwork) does no more than the shake.
 */
#include "game/player/weapons/projectiles/explosion_damage.h"

#include "engine/physics/physics.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/network/extensions.h"
#include "game/ground/records/damage_data.h"
#include "game/ground/services/match_services.h"
#include "game/ground/tags.h"
#include "game/player/camera/shaker_present.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/weapons/projectiles/ai_damage.h"
#include "game/player/weapons/projectiles/impacts.h"

namespace {

/// A target is in the open if the line is clear at either of these heights above both ends.
constexpr float SightHeights[] = {0.6f, 0.15f};

Team LocalTeam() {
    return kx_Extensions::GetPlayerTeam(online::Network::LocalPlayer());
}

/// A bot is its root; the dummies of a level stand together under one object.
Object& TargetOf(Object& part) {
    // Taking the root for dummies as well would merge them all into one target.
    return part.Parent() && part.Parent()->Name() == "Dummy" ? part : part.Root();
}

}  // namespace

void kx_ExplosionDamage::Describe(engine::Type<kx_ExplosionDamage>& type) {
    type.Field("m_Type", &kx_ExplosionDamage::m_Type)
        .Field("explosionDamage", &kx_ExplosionDamage::explosionDamage)
        .Field("explosionRadius", &kx_ExplosionDamage::explosionRadius)
        .Field("DisappearIn", &kx_ExplosionDamage::DisappearIn)
        .Field("shakerPresent", &kx_ExplosionDamage::shakerPresent)
        .Field("shakerKey", &kx_ExplosionDamage::shakerKey)
        .Field("isNetwork", &kx_ExplosionDamage::isNetwork);
}

void kx_ExplosionDamage::SetUp(const BulletData& data, int actorViewID) {
    // Clears the bot mark, so calling this after AISetUp would turn a bot's explosion into the
    // local player's.
    isFromBot = false;
    isNetwork = data.isNetwork;
    WeaponID = data.WeaponID;
    WeaponName = data.WeaponName;
    ActorViewID = actorViewID;
    thrower_ = data.KRTAActor;
    // A shot without damage of its own keeps the amount set on the component, 50 by default.
    if (data.Damage > 0.0f) explosionDamage = data.Damage;
}

void kx_ExplosionDamage::AISetUp(int viewID, Team team, const std::string& botName) {
    BotName = botName;
    ActorViewID = viewID;
    isFromBot = true;
    AITeam = team;
    // If the lookup finds nobody, the thrower given to SetUp stays.
    if (const KRTAPlayerPtr bot = kx_MatchServices::Instance()->FindKRTAActor(viewID)) thrower_ = bot;
}

void kx_ExplosionDamage::OnStart() {
    engine::Destroy(Self(), DisappearIn * 0.5f);
    // A Normal explosion shakes the camera just on the client that caused it; a Shake one does so
    // on replays too.
    if (!isNetwork || m_Type == ExplosionType::Shake) ShakeCamera();
    if (isNetwork) return;
    if (m_Type == ExplosionType::Shake && !kx_GameData::Instance()->ArriveKitsCauseDamage) return;
    DamagePlayers();
    DamageBots();
}

void kx_ExplosionDamage::ShakeCamera() {
    const Ref<Object> player = kx_MatchServices::Instance()->LocalPlayerObject();
    // There may be no local player object at this moment. Within the radius the shake has full
    // strength at any distance.
    if (shakerPresent && player && engine::Distance(player->Position(), Self().Position()) <= explosionRadius) {
        kx_EventHandler::DoPlayerCameraShake(shakerPresent, shakerKey, 1.0f);
    }
}

bool kx_ExplosionDamage::Spares(const online::Player& player) const {
    // For the local player's own explosion the setting alone decides. The team test below would
    // otherwise spare him in team modes, as he is on his own team.
    if (!isFromBot && player.IsLocal()) return !kx_GameData::Instance()->SelfGrenadeDamage;
    return IsTeamMode() && kx_Extensions::GetPlayerTeam(player) == (isFromBot ? AITeam : LocalTeam());
}

void kx_ExplosionDamage::DamagePlayers() {
    // Who is in the open is settled first: a death changes what stands in the way.
    List<Ref<kx_PlayerHealthManager>> victims;
    for (const online::Player& player : online::Network::PlayerList()) {
        const Ref<Object> body = FindNetworkPlayer(player);
        // The cheap tests come first, so that lines are cast just for players within the radius
        // who can be hurt.
        if (!body || Spares(player) || DamageAt(body->Position()) <= 0 || !CanReach(*body)) continue;
        if (const auto health = body->GetComponent<kx_PlayerHealthManager>()) {
            victims.Add(health);
        } else {
            Log::Error("This Player {} is not found", player.NickName());
        }
    }

    DamageData data;
    // The record carries the blast's centre in place of a shooter's position.
    data.Direction = Self().Position();
    data.From = isFromBot ? BotName : LocalName();
    data.Cause = isFromBot ? DamageCause::Bot : DamageCause::Explosion;
    data.GunID = WeaponID;
    data.Actor = online::Network::LocalPlayer();
    data.KRTAActor = thrower_;
    data.ActorViewID = ActorViewID;
    for (const Ref<kx_PlayerHealthManager>& victim : victims) {
        // The record is shared by all victims, and just the amount differs between them.
        data.Damage = DamageAt(victim->Self().Position());
        victim->GetDamage(data);
    }
}

void kx_ExplosionDamage::DamageBots() {
    List<Ref<Object>> targets;
    for (const auto& collider :
         engine::Physics::OverlapSphere(Self().Position(), explosionRadius, engine::LayerMask::All())) {
        if (!collider->Self().HasTag(Tags::Bot)) continue;
        const Ref<Object> target = TargetOf(collider->Self());
        // A bot with several colliders in the sphere is listed once, or it would take the damage
        // once per collider.
        if (!targets.Contains(target)) targets.Add(target);
    }
    // As with the players, sight is settled for every target before the first one is hurt.
    targets.RemoveAll([this](const Ref<Object>& target) { return !CanReach(*target); });

    for (const Ref<Object>& target : targets) {
        const int damage = DamageAt(target->Position());
        const Ref<IAIDamageable> receiver = target->GetComponent<IAIDamageable>();
        // The distance runs to the target's own position, so a collider at the edge can bring in a
        // target whose origin lies outside the radius; its damage is 0 and it is skipped.
        if (!receiver || damage <= 0) continue;
        // No team is spared here; the attacker's team goes along to the receiver.
        receiver->DoDamage(damage, WeaponName.empty() ? "Grenade" : WeaponName, Self().Position(), ActorViewID,
                           isFromBot, isFromBot ? AITeam : LocalTeam());
    }
}

bool kx_ExplosionDamage::CanReach(const Object& target) const {
    // Built at the first call and then kept. Ragdolls and water do not count as cover.
    static const engine::LayerMask cover = Impacts::SolidLayers() & ~engine::LayerMask::Of({"Ragdoll", "Water"});
    return std::ranges::any_of(SightHeights, [&](float height) {
        const Vector3 lift = engine::Axis::Up * height;
        const auto hit = engine::Physics::Linecast(Self().Position() + lift, target.Position() + lift, cover);
        // The line often ends on the target's own collider, which must not count as an obstacle.
        return !hit || hit->object->IsChildOf(target);
    });
}

int kx_ExplosionDamage::DamageAt(const Vector3& position) const {
    const float distance = engine::Distance(Self().Position(), position);
    // Also keeps a radius of 0 from reaching the division below.
    if (distance >= explosionRadius) return 0;
    // Falls off evenly to the edge: 50 damage with a radius of 50 gives 50 * 30 / 50 = 30 at 20 m.
    // Fractions are cut off, so the outermost strip does nothing.
    return std::max(static_cast<int>(explosionDamage * (explosionRadius - distance) / explosionRadius), 0);
}

REGISTER_COMPONENT(kx_ExplosionDamage);
