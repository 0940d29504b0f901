/*
 * Sets up a player's health, regenerates it, shows it and keeps the other copies informed. Only
 * the owner's copy listens to the game's events, holds the widgets and regenerates; it sends its
 * health through ShareHealth, and PickUpHealth stores it on the receiving side. OnCreate must
 * settle the maximum before health is filled, and OnStart fetches the widgets that UpdateUI and
 * the damage overlay write to. Spawn protection is counted down by each copy for itself.
 */
#include "game/player/health/player_health_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/ui/widgets.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/ground/services/match_services.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/utility/utility_helper.h"
#include "game/player/body/body_part_manager.h"
#include "game/player/camera/damage_indicator.h"
#include "game/player/camera/shaker_present.h"
#include "game/player/hud/player_ui_bank.h"
#include "game/player/object/player_references.h"

using online::Target;

namespace {

constexpr float OverlayRate = 6.0f;
constexpr float RegenerationDelayRate = 1.15f;
constexpr float SecondsBetweenHealthSends = 2.0f;

/// Replaces the value by the level's rule, if it has that rule.
void ApplyPositiveRule(PropertiesKeys::EditorGameSettings rule, float& value) {
    if (const SettingsValue* defined = kx_UtilityHelper::GetCustomValueFor(rule)) {
        // A rule of zero or less becomes 1, so maxHealth stays above zero for the division in
        // UpdateUI.
        value = defined->DefaultFloat > 0.0f ? defined->DefaultFloat : 1.0f;
    }
}

}  // namespace

void kx_PlayerHealthManager::Describe(engine::Type<kx_PlayerHealthManager>& type) {
    using Health = kx_PlayerHealthManager;
    using online::From;
    // The names given to Call are the ones that View().Call uses, so both must change together.
    // PickUpHealth is registered under two names, the second for the message to a newcomer.
    type.Field("maxHealth", &Health::maxHealth)
        .Field("StartRegenerateIn", &Health::StartRegenerateIn)
        .Field("RegenerationSpeed", &Health::RegenerationSpeed)
        .Field("DeathIconShowTime", &Health::DeathIconShowTime)
        .Field("BleedingDamage", &Health::BleedingDamage)
        .Field("BleedingDelay", &Health::BleedingDelay)
        .Field("DeathIcon", &Health::DeathIcon)
        .Field("HealthColorGradient", &Health::HealthColorGradient)
        .Field("damageShakerPresent", &Health::damageShakerPresent)
        .Field("HitsSound", &Health::HitsSound)
        .Field("InjuredSounds", &Health::InjuredSounds)
        .Field("KillCameraTemplate", &Health::KillCameraTemplate, engine::Required)
        .Field("health", &Health::health, engine::Transient)
        .Field("dead", &Health::dead, engine::Transient)
        .Field("protectTime", &Health::protectTime, engine::Transient)
        .Field("IsKnocked", &Health::IsKnocked, engine::Transient)
        .Call("SyncDamage", &Health::SyncDamage, From::Anyone)
        .Call("KnockDown", &Health::KnockDown, From::Owner)
        .Call("ReviveStart", &Health::ReviveStart, From::Anyone)
        .Call("RevivePlayerRpc", &Health::RevivePlayerRpc, From::Anyone)
        .Call("PickUpHealth", &Health::PickUpHealth, From::Owner)
        .Call("RpcSyncHealth", &Health::PickUpHealth, From::Owner);
}

void kx_PlayerHealthManager::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    player_ = GetComponent<kx_PlayerReferences>();
    BodyManager = player_->bodyPartManager;
    Indicator = GetComponent<kx_DamageIndicator>();
    if (!isConnected()) return;

    HealthRegeneration = kx_GameData::Instance()->HealthRegeneration;
    protectTime = kx_GameData::Instance()->SpawnProtectedTime;
    // Comes after the game's default for regeneration, which a level may override, and before
    // health is filled: with a level rule of 150 the player starts at 150, not 100.
    ApplyLevelRules();
    // Not at the start: a late joiner's copy may be told the real health before its first frame.
    health = maxHealth;
    thisPlayerTeam = View().InstantiationData(0).Get<Team>(Team::All);
}

void kx_PlayerHealthManager::ApplyLevelRules() {
    using Rule = PropertiesKeys::EditorGameSettings;
    if (const auto* rule = kx_UtilityHelper::GetCustomValueFor(Rule::HealthRegeneration)) {
        // Taken over as it is, so a level can switch regeneration off as well as on.
        HealthRegeneration = rule->DefaultBool;
    }
    ApplyPositiveRule(Rule::PlayerHealth, maxHealth);
    ApplyPositiveRule(Rule::HealthRegenerationRate, RegenerationSpeed);
}

void kx_PlayerHealthManager::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    // The other copies subscribe to nothing; a pick-up or hit event raised on this client would
    // otherwise change every player's health here.
    if (!isMine()) return;
    kx_MatchServices::LocalPlayerViewID = View().ViewId();
    kx_EventHandler::onPickUpItem.Add(this, &kx_PlayerHealthManager::OnPickUp);
    kx_EventHandler::OnRoundEnd.Add(this, &kx_PlayerHealthManager::OnRoundEnd);
    kx_EventHandler::OnDamage.Add(this, &kx_PlayerHealthManager::GetDamage);
    kx_RealtimeCallbacks::PlayerEnteredRoom.Add(this, &kx_PlayerHealthManager::OnPlayerEntered);
}

void kx_PlayerHealthManager::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_EventHandler::onPickUpItem.RemoveAll(this);
    kx_EventHandler::OnRoundEnd.RemoveAll(this);
    kx_EventHandler::OnDamage.RemoveAll(this);
    kx_RealtimeCallbacks::PlayerEnteredRoom.RemoveAll(this);
    // The overlay belongs to the UI bank and outlives this component's updates, so without this it
    // would keep its last opacity.
    if (DamageAlpha) DamageAlpha->alpha = 0.0f;
}

void kx_PlayerHealthManager::OnStart() {
    if (!isConnected()) return;
    // On the other copies these references stay empty, which is why the code that writes to them
    // tests them first.
    if (isMine()) {
        kx_MatchServices::SetLocalAlive(true);
        const auto bank = kx_PlayerUIBank::Instance();
        HealthBar = bank->HealthBar;
        HealthText = bank->HealthText;
        KnockedHPBar = bank->KnockedBar;
        ReviveBar = bank->ReviveBar;
        DamageAlpha = bank->DamageAlpha;
        UpdateUI();
    }
    // Outside the owner's branch on purpose of the count: each copy runs its own, with the first
    // step after one second.
    if (isProtectionEnable()) InvokeRepeating("Protection", 1.0f, 1.0f, &kx_PlayerHealthManager::CountDownProtection);
}

void kx_PlayerHealthManager::CountDownProtection() {
    protectTime = std::max(protectTime - 1, 0);
    // Raised before the timer is cancelled, so that the listeners also get the final 0.
    if (isMine()) kx_EventHandler::OnSpawnProtection(protectTime);
    if (!isProtectionEnable()) CancelInvoke("Protection");
}

void kx_PlayerHealthManager::OnUpdate() {
    if (!isMine()) return;
    FadeDamageOverlay();
    if (HealthRegeneration && !dead && health < maxHealth) Regenerate();
}

void kx_PlayerHealthManager::FadeDamageOverlay() {
    if (!DamageAlpha) return;
    const float wanted = engine::Clamp01(damageAlphaValue);
    // The value falls by 1 a second and may start above 1: from 1.5 the overlay aims at full
    // strength for half a second before it fades. At zero the alpha is set outright, because the
    // interpolation would only come close.
    DamageAlpha->alpha = wanted > 0.0f ? engine::Lerp(DamageAlpha->alpha, wanted, OverlayRate * Time::Delta()) : 0.0f;
    damageAlphaValue = std::max(damageAlphaValue - Time::Delta(), 0.0f);
}

void kx_PlayerHealthManager::Regenerate() {
    if (TimeToRegenerate > 0.0f) {
        // The delay runs down faster than the clock: 4.0 lasts about 3.5 seconds. The frame that
        // uses it up does not heal yet.
        TimeToRegenerate -= RegenerationDelayRate * Time::Delta();
        return;
    }
    const float healed = std::min(health + RegenerationSpeed * Time::Delta(), maxHealth);
    unsharedHealth_ += healed - health;
    health = healed;

    const bool isFull = health >= maxHealth;
    if (isFull) damageAlphaValue = 0.0f;
    // Reaching the maximum is sent at once, since OnUpdate then stops calling this method and the
    // last part would go untold. Before that, sends are 2 seconds apart, so at 3 health a second
    // the copies lag by about 6.
    if (isFull || Time::Now() >= nextHealthSend) ShareHealth(Target::Others);
    UpdateUI();
}

void kx_PlayerHealthManager::ShareHealth(Target target) {
    nextHealthSend = Time::Now() + SecondsBetweenHealthSends;
    unsharedHealth_ = 0.0f;
    // Sends the total, not the gain, so a copy that missed a message is right again after the
    // next.
    View().Call("PickUpHealth", target, health);
}

void kx_PlayerHealthManager::UpdateUI() {
    // Clamped because health can lie outside the range of the bar, as when a knock-down sets 100
    // and the level's maximum is lower.
    const float fraction = engine::Clamp01(health / maxHealth);
    if (HealthBar) {
        HealthBar->fill = fraction;
        HealthBar->color = HealthColorGradient.Evaluate(fraction);
    }
    // Rounded down and never below zero: 37.8 shows as 37.
    if (HealthText) HealthText->text = engine::ToString(std::max(engine::FloorToInt(health), 0));
    if (KnockedHPBar) KnockedHPBar->fill = fraction;
}

void kx_PlayerHealthManager::OnPickUp(int amount) {
    if (dead) return;
    health = std::min(health + static_cast<float>(amount), maxHealth);
    UpdateUI();
    // Buffered, so players who join later get it too; the sends during regeneration reach only
    // those present.
    ShareHealth(Target::OthersBuffered);
}

void kx_PlayerHealthManager::PickUpHealth(float amount) {
    // Replaces the health, despite the name. A dead player's copy ignores it, so a late message
    // cannot give him health again, and the finite test is needed because std::min would pass a
    // NaN through.
    if (!dead && std::isfinite(amount)) health = std::min(amount, maxHealth);
}

void kx_PlayerHealthManager::OnPlayerEntered(online::Player player) {
    // Goes to the newcomer alone, who has not received the unbuffered regeneration sends.
    View().Call("RpcSyncHealth", player, health);
}

void kx_PlayerHealthManager::OnRoundEnd() {
    DamageEnabled = false;
}

REGISTER_COMPONENT(kx_PlayerHealthManager);
