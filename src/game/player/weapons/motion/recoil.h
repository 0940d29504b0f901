#pragma once

#include "game/ground/update/mono_behaviour.h"

class kx_FirstPersonController;
class kx_GunManager;

/// Turns the view up and aside while the weapon fires. It puts its object under a pivot of its own for that.
class kx_Recoil : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_Recoil>& type);

    /// Degrees. `x` replaces the turn to the side; `y` adds to the climb.
    void SetRecoil(float x, float y, float speed = 2.0f);
    void OnUpdate() override;

    float MaxRecoil = 5.0f;
    /// Off: the view stays where the recoil left it.
    bool AutomaticallyComeBack = true;
    float RecoilSpeed = 2.0f, RecoilX = 0.0f, RecoilY = 0.0f;

private:
    void OnStart() override;
    void BackToOrigin();

    Ref<Object> pivot_;
    Quaternion recoilRot_;
    Vector2 lerpRecoil_{0.0f};
    Ref<kx_GunManager> gunManager_;
    Ref<kx_FirstPersonController> fpController_;
    bool wasFiring_ = false;
};
