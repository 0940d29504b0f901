/*
 * Puts a player into the knocked state and back out of it, and runs the revive bar on his screen.
 * KnockDown and RevivePlayerRpc set the health first and then go through SetKnocked, which
 * animates the other copies and, on the owner's, switches panel, controls, weapon and bleeding.
 * ReviveStart only shows progress; the revival itself comes with RevivePlayer's call.
 */
#include "engine/ui/slider.h"
#include "game/player/body/player_animations.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/hud/player_ui_bank.h"
#include "game/player/movement/first_person_controller.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/gun/gun_manager.h"

namespace {

constexpr float KnockedHealth = 100.0f;
constexpr float RevivedHealth = 50.0f;
constexpr float ReviveSeconds = 5.0f;

}  // namespace

void kx_PlayerHealthManager::KnockDown(std::string killer) {
    if (dead) return;
    KnockedKiller = std::move(killer);
    health = KnockedHealth;
    SetKnocked(true);
}

void kx_PlayerHealthManager::RevivePlayer() {
    View().Call("RevivePlayerRpc", online::Target::All, LocalName());
}

void kx_PlayerHealthManager::RevivePlayerRpc(std::string) {
    // A repeated call finds IsKnocked already false and is dropped; otherwise it would set the
    // health back to 50.
    if (dead || !IsKnocked) return;
    KnockedKiller.clear();
    health = RevivedHealth;
    SetKnocked(false);
}

void kx_PlayerHealthManager::SetKnocked(bool knocked) {
    IsKnocked = knocked;
    IsReviving = false;
    unsharedHealth_ = 0.0f;
    if (!isMine()) return player_->playerAnimations->OnKnocked(knocked);

    ShowKnockedPanel(knocked);
    UpdateUI();
    player_->firstPersonController->OnKnocked(knocked);
    if (player_->gunManager) player_->gunManager->OnKnocked(knocked);
    // Cancelled first, so that a repeated knock-down cannot leave two timers running. The first
    // bleed comes after one full BleedingDelay.
    CancelInvoke("Bleed");
    if (knocked) InvokeRepeating("Bleed", BleedingDelay, BleedingDelay, &kx_PlayerHealthManager::Bleed);
}

void kx_PlayerHealthManager::ShowKnockedPanel(bool show) {
    EndReviveSequence();
    if (const Ref<Object> panel = kx_PlayerUIBank::Instance()->KnockedUI) panel->SetActive(show);
}

void kx_PlayerHealthManager::OnReviveInteract(bool active) {
    View().Call("ReviveStart", online::Target::All, active);
}

void kx_PlayerHealthManager::ReviveStart(bool started) {
    // A repeated start is dropped, so it does not begin the bar again from zero.
    if (!isMine() || !IsKnocked || dead || started == IsReviving) return;
    IsReviving = started;
    EndReviveSequence();
    if (started && ReviveBar) reviveSequence_ = StartRoutine(FillReviveBar());
}

Routine kx_PlayerHealthManager::FillReviveBar() {
    ReviveBar->Self().SetActive(true);
    // The bar is given seconds, not a fraction: 2.5 at half way. It stays visible after the loop
    // until EndReviveSequence hides it.
    for (float elapsed = 0.0f; elapsed < ReviveSeconds;) {
        elapsed += Time::Delta();
        ReviveBar->SetValueWithoutNotify(elapsed);
        co_await engine::NextFrame();
    }
}

void kx_PlayerHealthManager::EndReviveSequence() {
    reviveSequence_.Stop();
    if (ReviveBar) ReviveBar->Self().SetActive(false);
}
