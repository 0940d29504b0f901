/*
 * Takes a hit on a player from its source to the loss of health. The entry methods decide whether
 * the hit counts, then SendDamage calls SyncDamage on all copies of the player; offline, GetDamage
 * calls it directly. Each copy subtracts the damage and judges for itself whether it was fatal, so
 * the copies have to reach the same answer. A fatal hit ends in KnockDown or in Die.
 */
#include "engine/audio/audio_source.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/services/match_services.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"
#include "game/player/body/player_animations.h"
#include "game/player/camera/damage_indicator.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/hud/crosshair.h"
#include "game/player/object/player_references.h"

using online::Network;

namespace {

constexpr int SuicideDamage = 999999;
constexpr float OverlayPerDamage = 0.2f;
/// The overlay's strength is also the seconds for which it stays, so a heavy hit must not blind for long.
constexpr float StrongestOverlay = 1.5f;
constexpr Vector3 FallOrigin{0.0f, 5.0f, 1.0f};
constexpr int FewestPlayersForKnockDown = 2;

// Leaves isHeadShot and KRTAActor at their defaults, so falls, bleeding and suicide name no actor.
DamageData HitOf(int damage, std::string from, DamageCause cause, const Vector3& direction, int weaponID) {
    DamageData hit;
    hit.Damage = damage;
    hit.From = std::move(from);
    hit.Cause = cause;
    hit.Direction = direction;
    hit.GunID = weaponID;
    return hit;
}

}  // namespace

void kx_PlayerHealthManager::GetDamage(const DamageData& hit) {
    const bool fromOtherTeam = hit.KRTAActor && hit.KRTAActor->Team != thisPlayerTeam;
    // DamageEnabled compares him with the local player, which says nothing about a bot of his own team.
    if (hit.KRTAActor && !hit.KRTAActor->isRealPlayer && !fromOtherTeam && IsTeamMode()) return;
    // A hit by an actor of another team counts even while DamageEnabled is off. A refused hit
    // still shows the reaction, but takes no health.
    if (!(DamageEnabled || fromOtherTeam) || !AcceptsDamageNow()) return PlayHitReaction();
    if (!OfflineState::Game()) return SendDamage(hit);
    SyncDamage(hit.Damage, hit.From, hit.Cause, hit.Direction, hit.isHeadShot, hit.GunID, Network::LocalPlayer());
}

void kx_PlayerHealthManager::GetZombieDamage(const DamageData& hit) {
    AcceptsDamageNow() ? SendDamage(hit) : PlayHitReaction();
}

void kx_PlayerHealthManager::GetFallDamage(int damage) {
    // Falls cost nothing in an offline game.
    if (!AcceptsDamageNow() || OfflineState::Game()) return;
    const Vector3 direction = Self().Position() - Self().TransformDirection(FallOrigin);
    SendDamage(HitOf(damage, LocalName(), DamageCause::FallDamage, direction, FallWeaponID));
}

void kx_PlayerHealthManager::Suicide() {
    if (!isMine() || !kx_MatchServices::isLocalAlive()) return;
    // Cleared before the hit, since AcceptsDamageNow turns damage away from a protected player.
    protectTime = 0;
    GetDamage(HitOf(SuicideDamage, LocalName(), DamageCause::Player, Self().Position(), 0));
}

// The info supplies killer, cause and the rest, but its damage is replaced by the argument. A new
// call ends the previous repetition, the first hit has no delay, and an interval below 1 is raised
// to 1. Every repetition goes through GetDamage, so it is checked afresh.
void kx_PlayerHealthManager::DoRepetingDamage(int damage, int each, std::optional<DamageData> info) {
    DamageData hit = info.value_or(HitOf(damage, {}, DamageCause::Map, {}, 0));
    hit.Damage = damage;
    CancelRepetingDamage();
    InvokeRepeating("RepetingDamage", 0.0f, static_cast<float>(std::max(each, 1)), [this, hit] { GetDamage(hit); });
}

void kx_PlayerHealthManager::CancelRepetingDamage() {
    CancelInvoke("RepetingDamage");
}

void kx_PlayerHealthManager::Bleed() {
    // Bleeding pauses during a revival, and its damage is credited to whoever knocked him down.
    if (!IsReviving) GetDamage(HitOf(BleedingDamage, KnockedKiller, DamageCause::Player, {}, BleedingWeaponID));
}

bool kx_PlayerHealthManager::AcceptsDamageNow() const {
    return !dead && !isProtectionEnable() && kx_MatchServices::Instance()->MatchPhase() != MatchState::Waiting;
}

void kx_PlayerHealthManager::SendDamage(const DamageData& hit) {
    View().Call("SyncDamage", online::Target::AllBuffered, hit.Damage, hit.From, hit.Cause, hit.Direction,
                hit.isHeadShot, hit.GunID, Network::LocalPlayer());
}

void kx_PlayerHealthManager::PlayHitReaction() {
    if (!isMine() && !dead && player_->playerAnimations) player_->playerAnimations->OnGetHit();
}

void kx_PlayerHealthManager::SyncDamage(int damage, std::string killer, DamageCause cause, Vector3 direction,
                                        bool isHeatShot, int weaponID, online::Player sender) {
    // Checked again on arrival: of two hits under way together, the first may kill, and the second
    // must then do nothing.
    if (dead || isProtectionEnable() || damage < 0) return;

    // Only the feedback depends on DamageEnabled; the health below is lost either way.
    if (DamageEnabled) {
        if (isMine()) {
            ShowHitToOwner(damage, direction);
        } else if (sender.IsLocal() && cause != DamageCause::Bot) {
            if (const auto crosshair = kx_UCrosshair::Instance()) crosshair->OnHit();
        }
        PlayHitSound(cause);
    }

    // With 40 health, 15 of it unshared, a hit of 30 leaves 10 here but -5 for the check, which is
    // the figure the other copies reach.
    health -= static_cast<float>(damage);
    // The other copies know nothing of what he has regenerated lately, and he must die when they do.
    const bool isFatal = health - unsharedHealth_ < LeastLivingHealth;
    if (isFatal) health = unsharedHealth_ = 0.0f;
    isMine() ? UpdateUI() : PlayHitReaction();
    if (!isFatal) return;

    const bool hasCompany = Network::CurrentRoom().PlayerCount() >= FewestPlayersForKnockDown;
    if (GetGameMode() == GameMode::ZM && !IsKnocked && hasCompany) {
        // Every copy gets here, but only the owner makes the call, so it goes out once. The others
        // return and wait for it. A player already knocked goes on to Die.
        if (isMine()) View().Call("KnockDown", online::Target::All, killer);
        return;
    }
    Die({killer, isHeatShot, cause, weaponID, direction, sender});
}

void kx_PlayerHealthManager::ShowHitToOwner(int damage, const Vector3& direction) {
    // Runs before the hit is subtracted, so this counts earlier losses only: 40 missing in a 0.02
    // s frame gives about 2.5. A hit of 3 then adds about 1.1 to the overlay, while one of 20
    // would add 4.5 and is held at 1.5.
    const float missing = (maxHealth - health) * Time::Delta() * engine::Pi;
    const float added = (missing + static_cast<float>(damage)) * OverlayPerDamage;
    damageAlphaValue = std::min(damageAlphaValue + added, StrongestOverlay);
    kx_EventHandler::DoPlayerCameraShake(damageShakerPresent, "damage", 1.0f);
    if (Indicator) Indicator->AttackFrom(direction);
    TimeToRegenerate = StartRegenerateIn;
}

void kx_PlayerHealthManager::PlayHitSound(DamageCause cause) {
    const auto& sounds = cause == DamageCause::FallDamage || cause == DamageCause::Fire ? InjuredSounds : HitsSound;
    if (sounds.empty()) return;
    engine::AudioSource::PlayClipAtPoint(sounds[engine::Random().Range(0, sounds.Count())], Self().Position());
}
