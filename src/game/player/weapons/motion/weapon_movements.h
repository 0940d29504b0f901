/*
 * Declares a component with two tunable target poses, each a position with a rotation, and two
 * speeds; its private state keeps one more pose and references to the controller and the gun.
 */
#pragma once

#include "game/ground/update/mono_behaviour.h"

class kx_FirstPersonController;
class kx_Gun;

/// Lowers a weapon into its running pose.
class kx_WeaponMovements : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_WeaponMovements>& type);
    void OnUpdate() override;

    Vector3 moveTo{0.0f}, rotateTo{0.0f};
    Vector3 moveToReload{0.0f}, rotateToReload{0.0f};
    float InSpeed = 15.0f, OutSpeed = 12.0f;

private:
    void OnStart() override;
    void Approach(const Vector3& position, const Quaternion& rotation, float rate);

    Vector3 defaultPos_{0.0f};
    Quaternion defaultRot_;
    Ref<kx_FirstPersonController> controller_;
    Ref<kx_Gun> gun_;
};
