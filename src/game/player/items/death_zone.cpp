#include "game/player/items/death_zone.h"

#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/tags.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/hud/player_ui_bank.h"

void kx_DeathZone::Describe(engine::Type<kx_DeathZone>& type) {
    type.Field("TimeToDeath", &kx_DeathZone::TimeToDeath)
        .Field("CustomMessage", &kx_DeathZone::CustomMessage)
        .Field("KillZoneUI", &kx_DeathZone::KillZoneUI);
}

void kx_DeathZone::OnEnable() {
    kx_EventHandler::OnCustomLevelLoaded.Add(this, &kx_DeathZone::SetUp);
    kx_EventHandler::onLocalPlayerDeath.Add(this, &kx_DeathZone::Reset);
}

void kx_DeathZone::OnDisable() {
    kx_EventHandler::OnCustomLevelLoaded.Remove(this, &kx_DeathZone::SetUp);
    kx_EventHandler::onLocalPlayerDeath.Remove(this, &kx_DeathZone::Reset);
    Reset();
}

void kx_DeathZone::SetUp() {
    const Ref<engine::Collider> collider = GetComponent<engine::Collider>();
    if (!collider) {
        Log::Error("This Go {} need have a collider", Self().Name());
        return engine::Destroy(*this);
    }
    collider->SetTrigger(true);
    const Ref<kx_PlayerUIBank> bank = kx_PlayerUIBank::Instance();
    if (!KillZoneUI && bank) KillZoneUI = bank->KillZoneUI;
}

void kx_DeathZone::OnTriggerEnter(engine::Collider& other) {
    if (!other.Self().HasTag(Tags::LocalPlayer) || (isCounting_ && victim_)) return;
    const Ref<kx_PlayerHealthManager> health = other.Self().Root().GetComponent<kx_PlayerHealthManager>();
    if (!health || health->health <= 0.0f) return;
    Reset();
    victim_ = health;
    countDown_ = TimeToDeath;
    isCounting_ = true;
    InvokeRepeating("Count", 1.0f, 1.0f, &kx_DeathZone::Count);
    Warn();
}

void kx_DeathZone::OnTriggerExit(engine::Collider& other) {
    if (other.Self().HasTag(Tags::LocalPlayer)) Reset();
}

void kx_DeathZone::Count() {
    // The end of a round removes a player without a death.
    if (!victim_) return Reset();
    if (--countDown_ > 0) return Warn();
    Reset();
    victim_->Suicide();
}

void kx_DeathZone::Warn() {
    if (!KillZoneUI) return;
    KillZoneUI->SetActive(true);
    if (const auto text = KillZoneUI->GetComponentInChildren<engine::Text>()) text->text = CustomMessage;
}

void kx_DeathZone::Reset() {
    if (!std::exchange(isCounting_, false)) return;
    CancelInvoke();
    if (KillZoneUI) KillZoneUI->SetActive(false);
}

REGISTER_COMPONENT(kx_DeathZone);
