#include "game/player/items/damage_area.h"

#include "engine/physics/collider.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/tags.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/weapons/projectiles/ai_damage.h"
#include "online/realtime/network.h"

namespace {
constexpr int SecondsBetweenHits = 1;
}

void kx_DamageArea::Describe(engine::Type<kx_DamageArea>& type) {
    type.Field("m_Type", &kx_DamageArea::m_Type).Field("Damage", &kx_DamageArea::Damage);
}

void kx_DamageArea::SetInfo(const std::string& from, bool network, KRTAPlayerPtr actor) {
    isPlayerCaused = true;
    isNetwork = network;
    cacheInformation_ = {};
    cacheInformation_.From = from;
    cacheInformation_.Actor = online::Network::LocalPlayer();
    cacheInformation_.KRTAActor = actor;
    if (!actor || !actor->ActorView) return;
    cacheInformation_.ActorViewID = actor->ActorView->ViewId();
    if (actor->isRealPlayer) cacheInformation_.Actor = actor->ActorView->Owner();
}

DamageData kx_DamageArea::BurnRecord() const {
    DamageData record = cacheInformation_;
    record.Direction = Self().Position();
    if (const int molotov = kx_GameData::Instance()->GetWeaponID("Molotov"); molotov >= 1) record.GunID = molotov;
    return record;
}

void kx_DamageArea::OnTriggerEnter(engine::Collider& other) {
    if (other.Self().HasTag(Tags::LocalPlayer)) {
        if (const auto health = other.GetComponent<kx_PlayerHealthManager>()) HurtPlayer(health);
    } else if (other.Self().HasTag(Tags::Bot) && isPlayerCaused && !isNetwork) {
        HurtBot(other.Self().Root());
    }
}

void kx_DamageArea::HurtBot(Object& bot) {
    const Ref<IAIRepeatingDamageable> health = bot.GetComponent<IAIRepeatingDamageable>();
    if (!health) return;
    const bool wasInside = aiHitted_.Contains(health);
    aiHitted_.Add(health);
    if (wasInside) return;

    const DamageData record = BurnRecord();
    if (m_Type == AreaType::Repeting) return health->DoRepetingDamage(Damage, SecondsBetweenHits, record);
    if (const auto target = bot.GetComponent<IAIDamageable>()) {
        const KRTAPlayerPtr& actor = record.KRTAActor;
        target->DoDamage(Damage, kx_GameData::Instance()->GetWeapon(record.GunID).Name, record.Direction,
                         record.ActorViewID, actor && !actor->isRealPlayer, actor ? actor->Team : Team::None);
    }
}

void kx_DamageArea::HurtPlayer(Ref<kx_PlayerHealthManager> health) {
    if (m_Type == AreaType::OneTime) {
        DamageData record;
        record.Damage = Damage;
        record.Direction = Self().Position();
        record.Cause = DamageCause::Fire;
        return health->GetDamage(record);
    }
    allHitted_.Add(health);
    health->DoRepetingDamage(Damage, SecondsBetweenHits, isPlayerCaused ? std::optional(BurnRecord()) : std::nullopt);
}

void kx_DamageArea::OnTriggerExit(engine::Collider& other) {
    if (other.Self().HasTag(Tags::LocalPlayer)) {
        const Ref<kx_PlayerHealthManager> health = other.GetComponent<kx_PlayerHealthManager>();
        if (health && allHitted_.Remove(health)) health->CancelRepetingDamage();
    } else if (other.Self().HasTag(Tags::Bot)) {
        const Ref<IAIRepeatingDamageable> bot = other.Self().Root().GetComponent<IAIRepeatingDamageable>();
        const bool hasLeft = bot && aiHitted_.Remove(bot) && !aiHitted_.Contains(bot);
        if (hasLeft && m_Type == AreaType::Repeting) bot->CancelRepetingDamage();
    }
}

void kx_DamageArea::OnDisable() {
    for (const auto& health : std::exchange(allHitted_, {})) {
        if (health) health->CancelRepetingDamage();
    }
    for (const auto& bot : std::exchange(aiHitted_, {})) {
        if (bot && m_Type == AreaType::Repeting) bot->CancelRepetingDamage();
    }
}

REGISTER_COMPONENT(kx_DamageArea);
