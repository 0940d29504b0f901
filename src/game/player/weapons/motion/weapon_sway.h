#pragma once

#include "game/ground/update/mono_behaviour.h"
#include "game/player/weapons/motion/equipment_physics.h"

class kx_FirstPersonController;
class kx_Gun;

/// Lets the weapons lag behind looking, strafing, jumping and landing, on two springs.
class kx_WeaponSway : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_WeaponSway>& type);

    void ResetSettings() { Amount = MovementAmount; }
    void OnUpdate() override;
    void OnFixedUpdate() override;

    float MovementAmount = 2.0f, maxAmount = 6.0f;
    /// How smoothly the holder turns back to rest.
    float m_ReturnSpeed = 5.0f;
    /// The tilt of a fall: its seconds, and its degrees to the side and down.
    float m_time = 0.2f, SliderAmount = 12.0f, DownAmount = 13.0f;
    float SpringLerpSpeed = 25.0f, ImpactSpeed = 1.0f;
    Vector3 SpringStiffness{0.05f}, SpringDamping{0.6f};

    float Amount = 2.0f;
    Ashgrove::Spring PositionSpring, RotationSpring;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTakeWeapon(Ref<kx_Gun> gun);
    void OnJump();
    void OnSmallImpact(float impactVelocity);
    void OnFall(float height);
    Routine FallTilt();
    Vector2 LookInput() const;
    void AddSwayForces();
    bool IsAiming() const;

    Quaternion defaultRot_;
    Ref<Ashgrove::EquipmentPhysics> equipmentPhysics_;
    Ref<kx_FirstPersonController> player_;
    Ref<kx_Gun> gun_;
};
