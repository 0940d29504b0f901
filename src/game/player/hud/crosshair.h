#pragma once

#include "game/ground/update/mono_behaviour.h"
#include "game/ground/widgets_fwd.h"

class kx_UCrosshairInfo;

/// The crosshair, which opens with each shot and fades while aiming, and the hit marker.
class kx_UCrosshair : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_UCrosshair>& type);
    static Ref<kx_UCrosshair> Instance();

    /// Shows that style.
    void Change(int id);
    void Show(bool show);
    void OnFire();
    void OnAim(bool aiming);
    void OnCrouch(bool crouching);
    void OnHit();
    void Reset();

    void OnUpdate() override;

    /// While set, Show is ignored.
    bool Block = false;
    bool isAim = false;
    bool isCrouch = false;
    int currentCross = 0;

    float ScaleLerp = 5.0f;
    float OnFireScaleRate = 0.1f;
    float OnCrouchReduce = 8.0f;
    /// Of the hit marker, as is `IncreaseAmount`, its final size.
    float Duration = 1.0f;
    float IncreaseAmount = 25.0f;
    Color HitMarkerColor;
    List<Ref<kx_UCrosshairInfo>> Crosshairs;
    /// Each has a CanvasGroup.
    Ref<engine::RectTransform> RootContent, HitMarkerRoot;
    AssetRef<engine::AudioClip> HitSound;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLocalDeath();

    kx_UCrosshairInfo& Style() const;
    Vector2 CrouchVector() const;
    Routine AnimateHit();

    Ref<engine::CanvasGroup> crossAlpha_, hitAlpha_;
    Vector2 initSizeDelta_{0.0f}, defaultHitSize_{0.0f}, initialPosition_{0.0f};
    Quaternion initialRotation_;
    float nextFireTime_ = 0.0f;
    int lastHitFrame_ = -1;
};
