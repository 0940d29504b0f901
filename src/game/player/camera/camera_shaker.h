#pragma once

#include "game/player/camera/shaker_present.h"

/// Offsets its object by the sum of the shakes that were asked for through the event hub.
class kx_CameraShaker : public engine::Component {
public:
    /// A shake that runs under the same key is replaced.
    void AddShake(AssetRef<ShakerPresent> present, const std::string& key, float influenced = 1.0f);
    /// Jolts the rotation at random for a while.
    Routine DoSimpleCameraShake(float amount, float duration, float intense, bool aim);

private:
    struct RunningShake {
        std::string key;
        AssetRef<ShakerPresent> present;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine UpdateShakes();

    Vector3 OrigiPosition;
    Quaternion DefaultCamRot;
    List<RunningShake> shakersRunning;
    engine::RoutineHandle routine_;
};
