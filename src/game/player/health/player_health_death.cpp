#include "engine/physics/character_controller.h"
#include "game/bots/ai_manager.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/utility/object_pooling.h"
#include "game/match/kill_feed/kill_feed.h"
#include "game/match/manager/game_manager.h"
#include "game/match/modes/demolition.h"
#include "game/match/modes/elimination.h"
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
constexpr int SuicideText = 19;
constexpr int FatalFallText = 20;

Team LocalTeam() {
    return kx_Extensions::GetPlayerTeam(Network::LocalPlayer());
}

std::string KillMethod(DamageCause cause, int weaponID) {
    const bool byWeapon = cause == DamageCause::Player || cause == DamageCause::Bot || cause == DamageCause::Explosion;
    return byWeapon ? kx_GameData::Instance()->GetWeapon(weaponID).Name : engine::EnumName(cause);
}

}  // namespace

void kx_PlayerHealthManager::Die(const Death& death) {
    dead = true;
    CancelInvoke();
    if (isMine()) {
        kx_GameManager::SetLocalAlive(false);
        kx_EventHandler::PlayerLocalDeathEvent();
    }
    player_->characterController->SetEnabled(false);
    if (const KRTAPlayerPtr record = kx_GameManager::Instance()->GetKRTAPlayer(Self().Name())) record->isAlive = false;

    FallAsRagdoll(death);
    for (Object* child : List<Object*>(Self().Children())) child->SetActive(false);
    isMine() ? DieAsOwner(death) : DieAsCopy(death);
}

void kx_PlayerHealthManager::FallAsRagdoll(const Death& death) {
    const auto settings = kx_GameData::Instance();
    const GunType weapon = settings->GetWeapon(death.weaponID).Type;
    const bool isExplosion = weapon == GunType::Grenade || weapon == GunType::Launcher;
    if (!isMine()) return BodyManager->Ragdolled(death.from, isExplosion, true);
    const Ref<Object> guns = settings->DropGunOnDeath ? nullptr : player_->playerNetwork->NetGunsRoot();
    BodyManager->SetLocalRagdoll(death.from, guns, player_->characterController->Velocity(), isExplosion);
}

void kx_PlayerHealthManager::DieAsOwner(const Death& death) {
    Invoke("Remove", SecondsUntilRemoval, [this] { Network::Destroy(Self()); });
    kx_Extensions::PostDeaths(Network::LocalPlayer(), 1);
    BodyManager->Self().SetName("YOU");
    if (IsKnocked) ShowKnockedPanel(false);
    kx_EventHandler::OnSpawnProtection(0);
    OpenKillCamera(death);

    const auto killFeed = kx_KillFeed::Instance();
    if (death.killer == LocalName()) {
        const int text = death.cause == DamageCause::FallDamage ? FatalFallText : SuicideText;
        killFeed->SendTeamHighlightMessage(LocalName(), kx_Localization::Instance()->GetText(text), LocalTeam());
    }
    if (kx_GameData::Instance()->DropGunOnDeath && player_->gunManager) {
        const Ref<Object> guns = player_->playerNetwork->NetGunsRoot();
        player_->gunManager->ThrwoCurrent(true, (guns ? *guns : Self()).Position() + Self().Forward());
    }
    if (death.cause == DamageCause::Bot) {
        const KRTAPlayerPtr bot = kx_GameManager::Instance()->GetKRTAPlayer(death.killer);
        const Team botTeam = bot ? bot->Team : kx_Extensions::OppsositeTeam(LocalTeam());
        killFeed->SendKillMessageEvent(death.killer, Self().Name(), death.weaponID, botTeam, death.isHeadShot);
        if (const auto bots = kx_AIMananger::Instance()) bots->SetBotKill(death.killer);
    }
}

void kx_PlayerHealthManager::OpenKillCamera(const Death& death) {
    const Ref<Object> camera = engine::Instantiate(KillCameraTemplate, Self().Position(), Self().Rotation());
    const auto killCam = camera->GetComponent<kx_KillCam>();
    if (kx_GameData::Instance()->killCameraType == KillCameraType::OrbitTarget) {
        killCam->SetTarget(death.sender, death.cause, death.killer, BodyManager->PelvisBone);
    } else {
        killCam->PositionedAndLookAt(Self());
    }
    kx_EventHandler::OnKillCamView(true, death.killer, death.weaponID, death.sender.NickName());
    BodyManager->KillCameraCache = camera;
    // The modes without respawn let the dead watch a team mate.
    if (const auto elimination = kx_Elimination::Instance(); elimination && elimination->IsPlayed())
        elimination->OnLocalDeath(killCam);
    if (const auto demolition = kx_Demolition::Instance(); demolition && demolition->IsPlayed())
        demolition->OnLocalDeath(killCam);
}

void kx_PlayerHealthManager::DieAsCopy(const Death& death) {
    if (DamageEnabled && death.killer == LocalName()) AddKill(death);

    if (IsTeamMode() && kx_Extensions::GetPlayerTeam(View().Owner()) == LocalTeam()) {
        if (const auto marker =
                kx_ObjectPooling::Instance()->Instantiate("deathicon", Self().Position(), Self().Rotation())) {
            marker->GetComponent<kx_TempIcon>()->SetTempIcon(DeathIcon, DeathIconShowTime, DeathIconSize);
        }
    }
    kx_EventHandler::DispatchRemotePlayerDeath(std::make_shared<KRTAPlayer>(FindView(), true, false));
}

void kx_PlayerHealthManager::AddKill(const Death& death) {
    const auto manager = kx_GameManager::Instance();
    const auto& rewards = kx_GameData::Instance()->ScoreReward;
    const std::string& victim = Self().Name();

    kx_KillFeed::Instance()->SendKillMessageEvent(LocalName(), victim, death.weaponID, LocalTeam(), death.isHeadShot);
    kx_Extensions::PostKill(Network::LocalPlayer(), 1);
    if (death.isHeadShot) ++manager->Headshots;
    kx_EventHandler::FireLocalKillEvent({.Killer = death.killer,
                                         .Killed = victim,
                                         .KillMethod = KillMethod(death.cause, death.weaponID),
                                         .byHeadShot = death.isHeadShot});
    kx_Extensions::PostScore(Network::LocalPlayer(),
                             rewards.ScorePerKill + (death.isHeadShot ? rewards.ScorePerHeadShot : 0));
    manager->OnLocalPlayerKill();
}
