/*
 * Fills the kill cam panel in two halves: the weapon's icon and name from the gun ID, then the
 * killer's name and remaining health from his actor name. Health is read once, when Show runs,
 * from whichever health component the named actor carries. ShowSpectated also works alone and
 * changes only the line that names whom the camera follows.
 */
#include "game/match/hud/kill_cam_ui.h"

#include "engine/ui/rich_text.h"
#include "engine/ui/widgets.h"
#include "game/bots/ai_shooter_health.h"
#include "game/ground/localization/localization.h"
#include "game/ground/settings/game_data.h"
#include "game/match/manager/game_manager.h"
#include "game/player/health/player_health_manager.h"

namespace {

// Looks for a player's health first and a bot's second. The result is empty when no actor has that
// name, when its body is gone or when it has neither component; Show then leaves the health text
// blank.
std::optional<float> HealthOf(const std::string& actorName) {
    const KRTAPlayerPtr record = kx_GameManager::Instance()->FindActor(actorName);
    if (!record || !record->Actor) return std::nullopt;
    if (const auto player = record->Actor->GetComponent<kx_PlayerHealthManager>()) return player->health;
    if (const auto bot = record->Actor->GetComponent<kx_AIShooterHealth>()) return static_cast<float>(bot->Health);
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(kx_KillCamUI);

void kx_KillCamUI::Describe(engine::Type<kx_KillCamUI>& type) {
    type.Field("KillerNameText", &kx_KillCamUI::KillerNameText, engine::Required)
        .Field("KillerHealthText", &kx_KillCamUI::KillerHealthText, engine::Required)
        .Field("GunNameText", &kx_KillCamUI::GunNameText, engine::Required)
        .Field("KillCamSpectatingText", &kx_KillCamUI::KillCamSpectatingText, engine::Required)
        .Field("GunImage", &kx_KillCamUI::GunImage, engine::Required)
        .Field("SuicideIcon", &kx_KillCamUI::SuicideIcon, engine::Required);
}

void kx_KillCamUI::Show(const std::string& killer, int gunID) {
    const auto texts = kx_Localization::Instance();
    // SuicideGunID is -1 and stands for no weapon, so it must be caught before GetWeapon.
    if (gunID == SuicideGunID) {
        GunImage->sprite = SuicideIcon;
        GunNameText->text = texts->GetText("rip");
    } else {
        const kx_GunInfo& weapon = kx_GameData::Instance()->GetWeapon(gunID);
        GunImage->sprite = weapon.GunIcon;
        GunNameText->text = engine::ToUpper(weapon.Name);
    }
    GunImage->Self().SetActive(static_cast<bool>(GunImage->sprite));

    // The plain name serves the actor lookup: "Ann(die)" becomes "Ann". Escaping is for display
    // only, as an escaped name might not match the actor's.
    const std::string name = engine::Replace(killer, "(die)", "");
    KillerNameText->text = engine::EscapeRichText(name);
    ShowSpectated(name);
    const std::optional<float> health = HealthOf(name);
    // Rounded down and held at zero: 37.8 shows as 37, and -5 as 0.
    KillerHealthText->text =
        health ? engine::Format(LocalizedText("killerhealth"), engine::FloorToInt(std::max(*health, 0.0f))) : "";
}

void kx_KillCamUI::ShowSpectated(const std::string& nickName) {
    KillCamSpectatingText->text =
        engine::Format("<size=8>{0}:</size>\n{1}", engine::ToUpper(kx_Localization::Instance()->GetText("spectating")),
                       engine::EscapeRichText(nickName));
}
