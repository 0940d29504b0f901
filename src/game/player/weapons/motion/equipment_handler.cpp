#include "game/player/weapons/motion/equipment_handler.h"

#include "game/player/camera/camera_wiggle.h"

namespace Ashgrove {

void EquipmentHandler::PlayCameraForce(const DelayedCameraForce& force) {
    queuedCamForces_.Add({force, Time::Now() + force.Delay});
}

void EquipmentHandler::PlayCameraForces(const List<DelayedCameraForce>& forces) {
    for (const DelayedCameraForce& force : forces) PlayCameraForce(force);
}

void EquipmentHandler::OnUpdate() {
    queuedCamForces_.RemoveAll([this](const QueuedCameraForce& queued) {
        if (Time::Now() < queued.PlayTime) return false;
        if (Camera) Camera->AddRotationForce(queued.DelayedForce.Force.Force, queued.DelayedForce.Force.Distribution);
        return true;
    });
}

REGISTER_COMPONENT(EquipmentHandler);

}  // namespace Ashgrove
