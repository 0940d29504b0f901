/*
 * Gives the player's components one place to find their on-screen widgets, and writes the
 * ammunition display itself. Components such as the health manager fetch the bank through Instance
 * and keep the references they need, while a gun's state is passed in whole to UpdateWeaponState.
 */
#include "game/player/hud/player_ui_bank.h"

#include "engine/ui/widgets.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/ui/weapon_loadout_ui.h"

REGISTER_COMPONENT(kx_PlayerUIBank);

void kx_PlayerUIBank::Describe(engine::Type<kx_PlayerUIBank>& type) {
    // PlayerStateIcon and the gradient are the two fields registered without Required, so code
    // that uses the icon should allow for its absence. UpdateWeaponState writes to its text
    // widgets without testing them and relies on their being set.
    type.Field("PlayerUICanvas", &kx_PlayerUIBank::PlayerUICanvas, engine::Required)
        .Field("PickUpUI", &kx_PlayerUIBank::PickUpUI, engine::Required)
        .Field("PickUpIconUI", &kx_PlayerUIBank::PickUpIconUI, engine::Required)
        .Field("PickUpText", &kx_PlayerUIBank::PickUpText, engine::Required)
        .Field("KillZoneUI", &kx_PlayerUIBank::KillZoneUI, engine::Required)
        .Field("AmmoUI", &kx_PlayerUIBank::AmmoUI, engine::Required)
        .Field("AmmoText", &kx_PlayerUIBank::AmmoText, engine::Required)
        .Field("ClipText", &kx_PlayerUIBank::ClipText, engine::Required)
        .Field("FireTypeText", &kx_PlayerUIBank::FireTypeText, engine::Required)
        .Field("MaxKillsUI", &kx_PlayerUIBank::MaxKillsUI, engine::Required)
        .Field("TimeText", &kx_PlayerUIBank::TimeText, engine::Required)
        .Field("SpeakerIcon", &kx_PlayerUIBank::SpeakerIcon, engine::Required)
        .Field("DamageIndicator", &kx_PlayerUIBank::DamageIndicator, engine::Required)
        .Field("DamageAlpha", &kx_PlayerUIBank::DamageAlpha, engine::Required)
        .Field("PlayerStateIcon", &kx_PlayerUIBank::PlayerStateIcon)
        .Field("SniperScope", &kx_PlayerUIBank::SniperScope, engine::Required)
        .Field("HealthBar", &kx_PlayerUIBank::HealthBar, engine::Required)
        .Field("HealthText", &kx_PlayerUIBank::HealthText, engine::Required)
        .Field("LoadoutUI", &kx_PlayerUIBank::LoadoutUI, engine::Required)
        .Field("KnockedUI", &kx_PlayerUIBank::KnockedUI, engine::Required)
        .Field("KnockedBar", &kx_PlayerUIBank::KnockedBar, engine::Required)
        .Field("ReviveBar", &kx_PlayerUIBank::ReviveBar, engine::Required)
        .Field("ReviveNoticeUI", &kx_PlayerUIBank::ReviveNoticeUI, engine::Required)
        .Field("ReviveNoticeText", &kx_PlayerUIBank::ReviveNoticeText, engine::Required)
        .Field("AmmoTextColorGradient", &kx_PlayerUIBank::AmmoTextColorGradient);
}

Ref<kx_PlayerUIBank> kx_PlayerUIBank::Instance() {
    // Components ask for the bank when they start, which may be while its panel is hidden, so the
    // search has to include inactive objects.
    return engine::Singleton<kx_PlayerUIBank>(engine::Inactive::Include);
}

void kx_PlayerUIBank::UpdateWeaponState(const kx_Gun& gun) {
    const bool knife = gun.Info().Type == GunType::Knife;
    // 15 bullets in a magazine of 30 give 0.5, the middle of the gradient. The lower bound of 1
    // avoids dividing by zero for a gun whose magazine size is 0.
    const float filled = static_cast<float>(gun.bulletsLeft) / static_cast<float>(std::max(gun.bulletsPerClip, 1));
    AmmoText->color = AmmoTextColorGradient.Evaluate(filled);
    AmmoText->text = knife ? "--" : engine::ToString(gun.bulletsLeft);
    // A knife shows dashes in both texts. For other guns F0 writes the clip count without
    // decimals, so 2 appears as "/ 2".
    ClipText->text = knife ? "/ --" : engine::Format("/ {0:F0}", gun.numberOfClips);
}
