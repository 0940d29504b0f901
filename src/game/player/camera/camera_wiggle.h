#pragma once

#include "game/ground/update/mono_behaviour.h"
#include "game/player/weapons/motion/spring.h"

class kx_FirstPersonController;

/// Kicks the camera with two springs: at landings, and when the weapon's handling asks for it.
class kx_CameraWiggle : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_CameraWiggle>& type);

    struct FallImpactModule {
        static void Describe(engine::Type<FallImpactModule>& type);

        /// The landing speed above which the camera kicks, and that of a full kick.
        Vector2 FallImpactRange;
        Ashgrove::SpringForce PosForce;
        Ashgrove::SpringForce RotForce;
    };
    struct SpringSettings {
        static void Describe(engine::Type<SpringSettings>& type);

        Ashgrove::Spring::Data Position;
        Ashgrove::Spring::Data Rotation;
    };
    struct SpringsModule {
        static void Describe(engine::Type<SpringsModule>& type);

        float SpringLerpSpeed = 25.0f;
        SpringSettings ForceSprings;
    };

    FallImpactModule m_FallImpact;
    SpringsModule m_Springs;

    /// A distribution above 1 spreads the force over that many physics steps.
    void AddPositionForce(const Vector3& force, int distribution = 1);
    void AddRotationForce(const Vector3& force, int distribution = 1);

    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSmallImpact(float speed);
    bool IsPostureChanging() const;

    std::optional<Ashgrove::Spring> m_PositionSpring_Force;
    std::optional<Ashgrove::Spring> m_RotationSpring_Force;
    Ref<kx_FirstPersonController> Player;
};
