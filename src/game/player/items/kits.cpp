/*
 * Hands out ammunition or health on touch and ties each kit to the item manager. The base class
 * decides when a kit may give, while the derived kits say who wants it and what he gets. A touched
 * kit marks itself as given, gives, and then asks the manager to hide it on all clients.
 */
#include "game/player/items/kits.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/tags.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/items/item_manager.h"

void Kit::Describe(engine::Type<Kit>& type) {
    type.Field("PartOfMap", &Kit::PartOfMap).Field("Contents", &Kit::Contents);
}

void Kit::OnEnable() {
    // The manager brings a kit back by activating it, which leads here and makes it ready for the
    // next taker.
    SetGiven(false);
    kx_EventHandler::OnCustomLevelLoaded.Add(this, &Kit::SetUp);
}

void Kit::OnDisable() {
    kx_EventHandler::OnCustomLevelLoaded.Remove(this, &Kit::SetUp);
}

void Kit::SetUp() {
    // Both the manager and the level event may call this for the same kit. A second run would use
    // up another number and rename it.
    if (typekit_ != SetUpMode::None) return;
    manager_ = GetComponentInParent<kx_ItemManager>();
    if (manager_) {
        typekit_ = SetUpMode::UnderManager;
    } else if (const Ref<Object> holder = engine::FindWithTag(kx_ItemManager::Tag)) {
        manager_ = holder->GetComponent<kx_ItemManager>();
        typekit_ = SetUpMode::AttachedByTag;
        Self().SetParent(holder);
        Self().SetName("Kit" + std::to_string(kx_ItemManager::CurrentCount++));
    } else {
        Log::Error("need to have a ItemManager in the scene");
        engine::Destroy(Self());
    }
}

void Kit::OnTriggerEnter(engine::Collider& other) {
    if (given_ || !other.Self().HasTag(Tags::LocalPlayer) || !IsWantedBy(other.Self().Root())) return;
    // Set before anything else, because the kit stays in place until the manager's call arrives,
    // and another touch in between must not give twice.
    SetGiven(true);
    Give();
    if (manager_) manager_->DisableNew(m_id);
}

void Kit::SetGiven(bool given) {
    given_ = given;
    if (Contents) Contents->SetActive(!given);
}

void kx_AmmoKit::Describe(engine::Type<kx_AmmoKit>& type) {
    type.Base<Kit>()
        .Field("Bullets", &kx_AmmoKit::Bullets)
        .Field("Clips", &kx_AmmoKit::Clips)
        .Field("Projectiles", &kx_AmmoKit::Projectiles)
        .Field("PickSound", &kx_AmmoKit::PickSound);
}

void kx_AmmoKit::Give() {
    kx_EventHandler::OnAmmo(Bullets, Clips, Projectiles);
    engine::AudioSource::PlayClipAtPoint(PickSound, Self().Position());
}

void kx_MedicalKit::Describe(engine::Type<kx_MedicalKit>& type) {
    type.Base<Kit>().Field("m_amount", &kx_MedicalKit::m_amount);
}

bool kx_MedicalKit::IsWantedBy(Object& player) const {
    const Ref<kx_PlayerHealthManager> health = player.GetComponent<kx_PlayerHealthManager>();
    if (!health) Log::Info("can't get damage");
    // A player at full health leaves the kit lying; at 99 of 100 he takes it.
    return health && !health->dead && health->health < health->maxHealth;
}

void kx_MedicalKit::Give() {
    kx_EventHandler::PickUpEvent(m_amount);
}

REGISTER_COMPONENT(kx_AmmoKit);
REGISTER_COMPONENT(kx_MedicalKit);
