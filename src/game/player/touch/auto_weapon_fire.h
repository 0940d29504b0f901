#pragma once

#include "game/ground/update/realtime_helper.h"

namespace engine {
class Camera;
}
struct kx_GunInfo;

/// Fires for the player while an enemy stays under the crosshair, where the room or the level allows it. The weapon
/// asks Fire() every frame while this is enabled.
class kx_AutoWeaponFire : public kx_RealtimeHelper {
public:
    static void Describe(engine::Type<kx_AutoWeaponFire>& type);
    static Ref<kx_AutoWeaponFire> Instance();

    /// Whether the weapon should fire in this frame.
    bool Fire();

    /// Seconds that an enemy must stay under the crosshair before firing starts.
    float WaitToFireTime = 0.1f;
    float ViewRange = 50.0f;
    float SniperRangeMultiplier = 3.0f;
    Ref<Object> BarUI;
    Ref<engine::Camera> PlayerCamera;
    bool HitSome = false;
    float waitTime = 0.0f;
    float LastOverTime = 0.0f;
    /// Whether auto-fire is on in this match: the level's rule, or else the room's setting.
    bool autoFire = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void TakeCamera();
    void OnWeaponChange(int gunId);
    void ForgetTarget();
    /// A player of the other team, or in free-for-all anybody, or a bot of the other team.
    bool IsEnemy(const Object& hit) const;

    const kx_GunInfo* ActualGun = nullptr;
};
