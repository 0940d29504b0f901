#pragma once

#include "game/prelude.h"

namespace KRTA::Mobile {

/// Groups of on-screen controls, as flags. A group is chosen when all of its bits are set, so All (0) chooses none.
enum class MobileButtonsLayers {
    All = 0,
    MovementButtons = 1,
    MovementJoystick = 2,
    WeaponButtons = 4,
    WeaponSelector = 8,
    Chat = 16,
    Voice = 32,
    Kits = 64,
};

constexpr MobileButtonsLayers operator|(MobileButtonsLayers a, MobileButtonsLayers b) {
    return static_cast<MobileButtonsLayers>(static_cast<int>(a) | static_cast<int>(b));
}

/// Shows and hides the on-screen controls group by group.
class kx_MobileButtonLayers : public engine::Component {
public:
    static void Describe(engine::Type<kx_MobileButtonLayers>& type);
    static Ref<kx_MobileButtonLayers> Instance();

    void SetActiveLayers(bool active, MobileButtonsLayers layers);
    /// Nothing happens in a scene without on-screen controls.
    static void ShowLayers(MobileButtonsLayers layers);
    static void HideLayers(MobileButtonsLayers layers);
    /// All of the stick and the buttons.
    void HideMobileControls() { SetAll(false); }
    void ShowMobileControls() { SetAll(true); }

    Ref<Object> movementJoystick, weaponSelector, kitsButton;
    List<Ref<Object>> weaponButtons, movementButtons;

private:
    void SetAll(bool active);
};

}  // namespace KRTA::Mobile
