#pragma once

#include "game/ground/update/mono_behaviour.h"

namespace engine {
class CanvasGroup;
}

/// Turns the HUD's damage arrow towards where the last hit came from, and fades it.
class kx_DamageIndicator : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_DamageIndicator>& type);

    /// Stands where the player is.
    Ref<Object> target;

    /// `origin` is a point in the world; zero means that the hit came from nowhere.
    void AttackFrom(const Vector3& origin);

    void OnUpdate() override;

private:
    void OnCreate() override;
    void OnDisable() override;

    Vector3 attackDirection;
    /// Seconds left to show.
    float alpha = 0.0f;
    /// Degrees clockwise from straight ahead.
    float rotationOffset = 0.0f;
    Ref<engine::CanvasGroup> IndicatorImage;
    Ref<Object> IndicatorPivot;
};
