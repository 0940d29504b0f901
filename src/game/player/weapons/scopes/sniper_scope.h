#pragma once

#include "game/ground/update/mono_behaviour.h"
#include "game/ground/widgets_fwd.h"

class kx_Gun;

/// Beside a weapon: fades a full-screen scope picture in while it aims, hides the model behind that, and shows the
/// distance to the target.
class kx_SniperScope : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_SniperScope>& type);

    /// Metres to what is under the crosshair; 0 when that is the sky.
    float GetDistance() const;
    void OnUpdate() override;

    AssetRef<engine::Sprite> Scope;
    /// Hidden while the picture shows.
    List<Ref<Object>> OnScopeDisable;
    bool ShowDistance = false;
    float FadeSpeed = 12.0f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowModel(bool show);

    Ref<kx_Gun> gun_;
    Ref<engine::Image> image_;
    Ref<engine::CanvasGroup> group_;
    Ref<engine::Text> distanceText_;
    float alpha_ = 0.0f, distance_ = 0.0f;
    bool returnedAim_ = true;
};
