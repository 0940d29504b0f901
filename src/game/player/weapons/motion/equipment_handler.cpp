/*
 * Queues camera kicks with the moment each is due and hands them to the camera wiggle once that
 * moment has come. PlayCameraForce and PlayCameraForces fill queuedCamForces_, and OnUpdate
 * empties it as time passes, so a kick is felt only while updates run. The Describe functions
 * register the fields under string names, some of which differ from the members' own.
 */
#include "game/player/weapons/motion/equipment_handler.h"

#include "engine/animation/animator.h"
#include "game/player/camera/camera_wiggle.h"
#include "game/player/weapons/motion/equipment_item.h"

namespace Ashgrove {

void EquipmentHandler::BaseSettings::Describe(engine::Type<BaseSettings>& type) {
    type.Field("AnimController", &BaseSettings::AnimController)
        .Field("AccesoryParent", &BaseSettings::AccesoryParent)
        .Field("Item", &BaseSettings::Item)
        .Field("RightArm", &BaseSettings::RightArm)
        .Field("LeftArm", &BaseSettings::LeftArm);
}

void EquipmentHandler::EquipmentSettings::Describe(engine::Type<EquipmentSettings>& type) {
    type.Field("OriginalLightPosition", &EquipmentSettings::OriginalLightPosition)
        .Field("Armature", &EquipmentSettings::Armature)
        .Field("Muzzle", &EquipmentSettings::Muzzle)
        .Field("CasingEjection", &EquipmentSettings::CasingEjection)
        .Field("MagazineEjection", &EquipmentSettings::MagazineEjection)
        .Field("BulletBones", &EquipmentSettings::BulletBones);
}

void EquipmentHandler::Describe(engine::Type<EquipmentHandler>& type) {
    type.Field("m_BaseSettings", &EquipmentHandler::baseSettings_)
        .Field("m_EquipmentSettings", &EquipmentHandler::equipmentSettings_)
        .Field("m_CurrentItem", &EquipmentHandler::currentItem_);
}

void EquipmentHandler::PlayCameraForce(const DelayedCameraForce& force) {
    // Stores an absolute time: a Delay of 0.3 asked for at 10.0 is due at 10.3. Even a Delay of 0
    // waits for the next OnUpdate.
    queuedCamForces_.Add({force, Time::Now() + force.Delay});
}

void EquipmentHandler::PlayCameraForces(const List<DelayedCameraForce>& forces) {
    // Delays count from this call, not from the kick before: 0.1 and 0.4 come due 0.3 seconds
    // apart.
    for (const DelayedCameraForce& force : forces) PlayCameraForce(force);
}

void EquipmentHandler::OnUpdate() {
    queuedCamForces_.RemoveAll([this](const QueuedCameraForce& queued) {
        if (Time::Now() < queued.PlayTime) return false;
        // Without a Camera a due kick is still removed, so kicks cannot pile up and burst out when
        // one is set later.
        if (Camera) Camera->AddRotationForce(queued.DelayedForce.Force.Force, queued.DelayedForce.Force.Distribution);
        return true;
    });
}

REGISTER_COMPONENT(EquipmentHandler);

}  // namespace Ashgrove
