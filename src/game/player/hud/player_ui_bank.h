#pragma once

#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"

class kx_Gun;
class kx_WeaponLoadoutUI;

/// The widgets that show the local player's own state. His components write to them; the match screen that holds it
/// shows and hides the whole panel.
class kx_PlayerUIBank : public engine::Component {
public:
    static void Describe(engine::Type<kx_PlayerUIBank>& type);
    /// The match screen's, also while its panel is hidden; none outside a match.
    static Ref<kx_PlayerUIBank> Instance();

    /// Shows the weapon's ammunition.
    void UpdateWeaponState(const kx_Gun& gun);

    /// Shown only while he is alive.
    Ref<Object> PlayerUICanvas;
    Ref<Object> PickUpUI, AmmoUI, MaxKillsUI, SpeakerIcon, KnockedUI, ReviveNoticeUI;
    /// Its first Text takes the warning.
    Ref<Object> KillZoneUI;
    /// The arrow, with a CanvasGroup; its parent turns about the middle of the screen.
    Ref<engine::Image> DamageIndicator;
    /// Has a CanvasGroup, and a Text below it for the distance.
    Ref<engine::Image> SniperScope;
    Ref<engine::Image> PickUpIconUI, PlayerStateIcon, HealthBar, KnockedBar;
    Ref<engine::Text> AmmoText, ClipText, HealthText, TimeText, FireTypeText, PickUpText, ReviveNoticeText;
    Ref<engine::CanvasGroup> DamageAlpha;
    Ref<engine::Slider> ReviveBar;
    Ref<kx_WeaponLoadoutUI> LoadoutUI;
    /// From an empty magazine to a full one.
    engine::Gradient AmmoTextColorGradient;
};
