/*
 * Moves the weapon into a lowered or turned pose while the player runs and back when he stops,
 * fires or aims. OnStart records the resting pose and finds the controller and gun above this
 * object; OnUpdate then picks one of three target poses, and Approach eases towards it.
 */
#include "game/player/weapons/motion/weapon_movements.h"

#include "game/player/movement/first_person_controller.h"
#include "game/player/weapons/gun/gun.h"

namespace {
constexpr float LeastRunningSpeed = 1.0f;
}

void kx_WeaponMovements::Describe(engine::Type<kx_WeaponMovements>& type) {
    type.Field("moveTo", &kx_WeaponMovements::moveTo)
        .Field("rotateTo", &kx_WeaponMovements::rotateTo)
        .Field("moveToReload", &kx_WeaponMovements::moveToReload)
        .Field("rotateToReload", &kx_WeaponMovements::rotateToReload)
        .Field("InSpeed", &kx_WeaponMovements::InSpeed)
        .Field("OutSpeed", &kx_WeaponMovements::OutSpeed);
}

void kx_WeaponMovements::OnStart() {
    defaultPos_ = Self().LocalPosition();
    defaultRot_ = Self().LocalRotation();
    controller_ = GetComponentInParent<kx_FirstPersonController>();
    gun_ = GetComponentInParent<kx_Gun>();
}

void kx_WeaponMovements::OnUpdate() {
    if (!controller_ || !gun_) return;
    // The state alone is not enough: a player who runs against a wall or is off the ground keeps
    // the resting pose.
    const bool runs = controller_->State == PlayerState::Running && controller_->isGrounded() &&
                      controller_->VelocityMagnitude > LeastRunningSpeed;
    // Firing and aiming win over running, and are tested before reloading. A reload while standing
    // also uses the resting pose.
    if (!runs || gun_->isFiring || gun_->isAiming) {
        Approach(defaultPos_, defaultRot_, OutSpeed);
    } else if (gun_->isReloading) {
        Approach(moveToReload, engine::Euler(rotateToReload), InSpeed);
    } else {
        Approach(moveTo, engine::Euler(rotateTo), InSpeed);
    }
}

void kx_WeaponMovements::Approach(const Vector3& position, const Quaternion& rotation, float rate) {
    // A share of the remaining gap, so the motion starts fast and slows near the target: 0.02
    // seconds at a rate of 5 covers a tenth of it.
    const float step = Time::SmoothDelta() * rate;
    Self().SetLocalPose(engine::Lerp(Self().LocalPosition(), position, step),
                        engine::Slerp(Self().LocalRotation(), rotation, step));
}

REGISTER_COMPONENT(kx_WeaponMovements);
