/*
 * Keeps a queue of timed camera kicks next to references to the parts, animator and item of a held
 * weapon. Kicks wait in queuedCamForces_ and leave it when OnUpdate finds them due or
 * ClearDelayedCamForces drops them. The settings are plain data, read from outside through const
 * getters.
 */
#pragma once

#include "game/ground/update/mono_behaviour.h"
#include "game/player/weapons/motion/equipment_physics.h"

namespace engine {
class Animator;
}
class kx_CameraWiggle;

namespace Ashgrove {

class EquipmentItem;

/// Holds a weapon's camera kicks until they are due.
class EquipmentHandler : public kx_MonoBehaviour {
public:
    struct BaseSettings {
        static void Describe(engine::Type<BaseSettings>& type);

        Ref<engine::Animator> AnimController;
        Ref<Object> AccesoryParent, Item, RightArm, LeftArm;
    };
    struct EquipmentSettings {
        static void Describe(engine::Type<EquipmentSettings>& type);

        Vector3 OriginalLightPosition{0.0f};
        Ref<Object> Armature, Muzzle, CasingEjection, MagazineEjection;
        List<Ref<Object>> BulletBones;
    };

    static void Describe(engine::Type<EquipmentHandler>& type);

    Ref<EquipmentItem> CurrentItem() const { return currentItem_; }
    Ref<Object> ItemModelTransform() const { return baseSettings_.Item; }
    Ref<engine::Animator> Animator() const { return baseSettings_.AnimController; }
    const EquipmentSettings& EquipSettings() const { return equipmentSettings_; }

    void PlayCameraForce(const DelayedCameraForce& force);
    void PlayCameraForces(const List<DelayedCameraForce>& forces);
    // Drops the kicks still waiting; those already passed to Camera are not taken back.
    void ClearDelayedCamForces() { queuedCamForces_.clear(); }
    void OnUpdate() override;

    // Not registered by Describe, so it is set from code. While it is empty, due kicks are dropped
    // unplayed.
    Ref<kx_CameraWiggle> Camera;

private:
    struct QueuedCameraForce {
        DelayedCameraForce DelayedForce;
        // A moment on the clock of Time::Now(), not a remaining delay.
        float PlayTime;
    };

    BaseSettings baseSettings_;
    EquipmentSettings equipmentSettings_;
    Ref<EquipmentItem> currentItem_;
    List<QueuedCameraForce> queuedCamForces_;
};

}  // namespace Ashgrove
