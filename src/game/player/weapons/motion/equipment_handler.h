#pragma once

#include "game/core/update/mono_behaviour.h"
#include "game/player/weapons/motion/equipment_physics.h"

class kx_CameraWiggle;

namespace Ashgrove {

/// Holds a weapon's camera kicks until they are due.
class EquipmentHandler : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<EquipmentHandler>&) {}

    void PlayCameraForce(const DelayedCameraForce& force);
    void PlayCameraForces(const List<DelayedCameraForce>& forces);
    void ClearDelayedCamForces() { queuedCamForces_.clear(); }
    void OnUpdate() override;

    Ref<kx_CameraWiggle> Camera;

private:
    struct QueuedCameraForce {
        DelayedCameraForce DelayedForce;
        float PlayTime;
    };

    List<QueuedCameraForce> queuedCamForces_;
};

}  // namespace Ashgrove
