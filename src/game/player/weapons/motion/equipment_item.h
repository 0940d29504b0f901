#pragma once

#include "game/prelude.h"

namespace Ashgrove {

/// Labels that group fields for an authoring tool. They do nothing in the game.
struct BHeader {
    std::string Name;
    bool IsTitle = false;
};
struct GroupAttribute {};

/// The settings of the item that an EquipmentHandler holds.
class EquipmentItem : public engine::Component {
public:
    struct GeneralModule {
        static void Describe(engine::Type<GeneralModule>& type);

        float FieldOfView = 45.0f;
        bool EnableAiming = false, UseAimBlur = false, UseWhileAirborne = false, CanStopReloading = false;
        float StaminaTakePerUse = 0.0f;
    };
    struct AnimationModule {
        static void Describe(engine::Type<AnimationModule>& type);

        float EquipSpeed = 1.0f, EquipTime = 0.6f, UnequipSpeed = 1.0f, UnequipTime = 0.5f;
    };

    static void Describe(engine::Type<EquipmentItem>& type);

    GeneralModule GeneralSettings;
    AnimationModule AnimationSettings;
};

}  // namespace Ashgrove
