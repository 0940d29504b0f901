#pragma once

#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"

/// The panel that tells a dead player who killed him, with what, and how much health the killer has left.
class kx_KillCamUI : public engine::Component {
public:
    static constexpr int SuicideGunID = -1;

    static void Describe(engine::Type<kx_KillCamUI>& type);

    void Show(const std::string& killer, int gunID);
    /// Names whom the camera follows, when that is not the killer.
    void ShowSpectated(const std::string& nickName);

    Ref<engine::Text> KillerNameText, KillerHealthText, GunNameText, KillCamSpectatingText;
    Ref<engine::Image> GunImage;
    AssetRef<engine::Sprite> SuicideIcon;
};
