#pragma once

#include "game/player/weapons/motion/spring.h"

namespace Ashgrove {

/// A kick of the camera that comes some time after it is asked for.
struct DelayedCameraForce {
    static void Describe(engine::Type<DelayedCameraForce>& type);

    float Delay = 0.0f;
    SpringForce Force;
};

/// How one weapon answers to looking, strafing, falling and landing, and how its reload kicks the camera.
class EquipmentPhysics : public engine::Component {
public:
    struct GeneralModule {
        static void Describe(engine::Type<GeneralModule>& type);

        Vector3 PivotPosition{-0.006f, -0.1715f, 0.4f};
        Vector3 BasePosOffset{0.0f}, BaseRotOffset{0.0f};
    };
    struct InputModule {
        static void Describe(engine::Type<InputModule>& type);

        float LookInputMultiplier = 1.0f, MaxLookInput = 20.0f;
    };
    struct SwayModule {
        static void Describe(engine::Type<SwayModule>& type);

        bool Enabled = true;
        float AimMultiplier = 0.2f;
        Vector3 LookPositionSway{0.0f}, LookRotationSway{0.0f}, FallSway{0.0f};
        Vector3 StrafePositionSway{0.0f}, StrafeRotationSway{0.0f};
        SpringForce JumpForce;
    };
    struct FallImpactModule {
        static void Describe(engine::Type<FallImpactModule>& type);

        bool Enabled = true;
        SpringForce PositionForce, RotationForce;
    };

    static void Describe(engine::Type<EquipmentPhysics>& type);

    GeneralModule GeneralSettings;
    InputModule Input;
    SwayModule Sway;
    FallImpactModule FallImpact;
    /// Only the first of these is played.
    List<DelayedCameraForce> ReloadLoopCamForces, ReloadStartCamForces, ReloadEndCamForces, EmptyReloadLoopCamForces,
        HandlingCamForces;
};

}  // namespace Ashgrove
