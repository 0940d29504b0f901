/*
 * Carries out a death on every copy of the player once SyncDamage has found a hit fatal. Die does
 * what all copies share: it marks him dead, stops his timers, starts the ragdoll and hides his
 * children. The owner's copy then counts the death, opens the kill camera and removes the object,
 * while the others may show a marker. A kill is credited by one client only: the killer's own or,
 * for a bot, the victim's.
 */
#include "engine/physics/character_controller.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/services/kill_credit.h"
#include "game/ground/services/kill_lines.h"
#include "game/ground/services/match_services.h"
#include "game/ground/utility/object_pooling.h"
#include "game/player/body/body_part_manager.h"
#include "game/player/camera/kill_cam.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/hud/temp_icon.h"
#include "game/player/object/player_network.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/gun/gun_manager.h"

using online::Network;

namespace {

/// Long enough for the hit to have reached every copy.
constexpr float SecondsUntilRemoval = 0.15f;
constexpr int DeathIconSize = 20;
constexpr const char* SuicideText = "suicided";
constexpr const char* FatalFallText = "fell";

Team LocalTeam() {
    return kx_Extensions::GetPlayerTeam(Network::LocalPlayer());
}

// Deaths by player, bot or explosion are named after the weapon, and others after the cause
// itself.
std::string KillMethod(DamageCause cause, int weaponID) {
    const bool byWeapon = cause == DamageCause::Player || cause == DamageCause::Bot || cause == DamageCause::Explosion;
    return byWeapon ? kx_GameData::Instance()->GetWeapon(weaponID).Name : engine::EnumName(cause);
}

}  // namespace

void kx_PlayerHealthManager::Die(const Death& death) {
    // Set first, so that SyncDamage drops any hit that arrives from now on.
    dead = true;
    // Stops every pending call, repeated damage included. It must stay ahead of DieAsOwner, whose
    // delayed Remove would otherwise be cancelled too.
    CancelInvoke();
    if (isMine()) {
        kx_MatchServices::SetLocalAlive(false);
        kx_EventHandler::PlayerLocalDeathEvent();
    }
    player_->characterController->SetEnabled(false);
    if (const KRTAPlayerPtr record = kx_MatchServices::Instance()->GetKRTAPlayer(Self().Name()))
        record->isAlive = false;

    FallAsRagdoll(death);
    // Loops over a copy of the list, so a child that moves elsewhere when switched off can't
    // disturb the loop.
    for (Object* child : List<Object*>(Self().Children())) child->SetActive(false);
    isMine() ? DieAsOwner(death) : DieAsCopy(death);
}

void kx_PlayerHealthManager::FallAsRagdoll(const Death& death) {
    const auto settings = kx_GameData::Instance();
    const GunType weapon = settings->GetWeapon(death.weaponID).Type;
    // Judged by the weapon's type and not by the cause of death.
    const bool isExplosion = weapon == GunType::Grenade || weapon == GunType::Launcher;
    if (!isMine()) return BodyManager->Ragdolled(death.from, isExplosion, true);
    // The guns go with the ragdoll only when the current one is not to be dropped; DieAsOwner
    // throws it in the other case.
    const Ref<Object> guns = settings->DropGunOnDeath ? nullptr : player_->playerNetwork->NetGunsRoot();
    BodyManager->SetLocalRagdoll(death.from, guns, player_->characterController->Velocity(), isExplosion);
}

void kx_PlayerHealthManager::DieAsOwner(const Death& death) {
    // Only the owner removes the networked object. The delay lets the rest of this method finish
    // first.
    Invoke("Remove", SecondsUntilRemoval, [this] { Network::Destroy(Self()); });
    kx_Extensions::PostDeaths(Network::LocalPlayer(), 1);
    BodyManager->Self().SetName("YOU");
    if (IsKnocked) ShowKnockedPanel(false);
    kx_EventHandler::OnSpawnProtection(0);
    OpenKillCamera(death);

    const auto killFeed = kx_KillLines::Instance();
    // Suicide and GetFallDamage both enter the player's own name as the killer, so the cause is
    // needed to tell the two messages apart.
    if (death.killer == LocalName()) {
        const char* text = death.cause == DamageCause::FallDamage ? FatalFallText : SuicideText;
        killFeed->SendTeamHighlightMessage(LocalName(), kx_Localization::Instance()->GetText(text), LocalTeam());
    }
    if (kx_GameData::Instance()->DropGunOnDeath && player_->gunManager) {
        const Ref<Object> guns = player_->playerNetwork->NetGunsRoot();
        // Thrown from one unit ahead of the guns' root, or of the player himself when there is no
        // root.
        player_->gunManager->ThrwoCurrent(true, (guns ? *guns : Self()).Position() + Self().Forward());
    }
    // The victim's client credits a bot's kill, since DieAsCopy credits only the local player's
    // own. If the bot has no record, it is taken to be on the opposite team.
    if (death.cause == DamageCause::Bot) {
        const KRTAPlayerPtr bot = kx_MatchServices::Instance()->GetKRTAPlayer(death.killer);
        CreditKill({.Killer = death.killer,
                    .KillerTeam = bot ? bot->Team : kx_Extensions::OppsositeTeam(LocalTeam()),
                    .ByBot = true,
                    .Killed = Self().Name(),
                    .FeedGunID = death.weaponID,
                    .HeadShot = death.isHeadShot});
    }
}

void kx_PlayerHealthManager::OpenKillCamera(const Death& death) {
    const Ref<Object> camera = engine::Instantiate(KillCameraTemplate, Self().Position(), Self().Rotation());
    const auto killCam = camera->GetComponent<kx_KillCam>();
    // Only the orbiting camera is told of the killer and follows the ragdoll's pelvis; any other
    // type is given just this object.
    if (kx_GameData::Instance()->killCameraType == KillCameraType::OrbitTarget) {
        killCam->SetTarget(death.sender, death.cause, death.killer, BodyManager->PelvisBone);
    } else {
        killCam->PositionedAndLookAt(Self());
    }
    kx_EventHandler::OnKillCamView(true, death.killer, death.weaponID, death.sender.NickName());
    BodyManager->KillCameraCache = camera;
    kx_KillCam::OnLocalKillCamera(killCam);
}

void kx_PlayerHealthManager::DieAsCopy(const Death& death) {
    // Runs on all the other clients, but the name matches only on the killer's. With DamageEnabled
    // off, no kill is credited.
    if (DamageEnabled && death.killer == LocalName()) AddKill(death);

    // The marker is for the dead player's team mates only, and is left out when the pool gives no
    // object.
    if (IsTeamMode() && kx_Extensions::GetPlayerTeam(View().Owner()) == LocalTeam()) {
        if (const auto marker =
                kx_ObjectPooling::Instance()->Instantiate("deathicon", Self().Position(), Self().Rotation())) {
            marker->GetComponent<kx_TempIcon>()->SetTempIcon(DeathIcon, DeathIconShowTime, DeathIconSize);
        }
    }
    kx_EventHandler::DispatchRemotePlayerDeath(std::make_shared<KRTAPlayer>(FindView(), true, false));
}

// LocalTeam is the killer's team here, because DieAsCopy has already matched the killer with the
// local player.
void kx_PlayerHealthManager::AddKill(const Death& death) {
    CreditKill({.Killer = death.killer,
                .KillerTeam = LocalTeam(),
                .Killed = Self().Name(),
                .FeedGunID = death.weaponID,
                .KillMethod = KillMethod(death.cause, death.weaponID),
                .HeadShot = death.isHeadShot});
}
