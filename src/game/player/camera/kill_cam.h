#pragma once

#include "game/ground/enums.h"
#include "game/ground/update/mono_behaviour.h"
#include "online/realtime/player.h"

/// The camera of a dead player. It orbits the killer or a team mate, or watches the body from a fixed point.
class kx_KillCam : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_KillCam>& type);

    /// Raised with the camera that opens on the local player's death, for the modes that let the dead watch a team
    /// mate.
    static inline Event<Ref<kx_KillCam>> OnLocalKillCamera;

    Ref<Object> target;
    float distance = 10.0f;
    float distanceMax = 15.0f;
    float distanceMin = 0.5f;
    float xSpeed = 120.0f;
    float ySpeed = 120.0f;
    float yMaxLimit = 80.0f;
    float yMinLimit = -20.0f;
    /// What the camera does not pass through.
    engine::LayerMask layers = engine::LayerMask::DefaultCast();

    /// Follows the killer when he can be found and is not the local player, else `secureTarget`.
    void SetTarget(online::Player view, DamageCause cause, const std::string& killer, Ref<Object> secureTarget);
    /// Stands behind `reference` and looks at it.
    void PositionedAndLookAt(const Object& reference);
    void SpectPlayer(Ref<Object> player);
    /// Steps through the other actors of the match.
    void ChangeTarget(bool next);

    void OnUpdate() override;

private:
    void OnStart() override;
    Routine ZoomOut();
    bool IsOrbiting() const;
    void PlaceInOrbit(float radius);
    Vector3 FarthestFreePoint(const Vector3& from, const Vector3& direction, float length) const;

    /// The orbit's yaw and pitch.
    float x = 0.0f;
    float y = 0.0f;
    int CurrentTarget = 0;
    bool canManipulate = false;
    KillCameraType cameraType = KillCameraType::ObserveDeath;
    bool spectating_ = false;
    /// The last place of the orbit that kept clear of the followed one's head.
    Vector3 clearSpot_;
};
