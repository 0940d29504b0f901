/*
 * Swaps a weapon's plain lens for one with a camera picture while it aims, and draws a fading
 * vignette over the screen. OnFrame turns the gun's state into one aiming flag and an opacity;
 * SetAiming passes changes of the flag on to the scope, and OnGui draws with the opacity. OnFrame
 * does nothing until GetScopeSetup has found a scope.
 */
#include "game/player/weapons/scopes/lens_scope.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/gui.h"
#include "engine/ui/sprite.h"
#include "game/player/weapons/gun/gun.h"

namespace {

constexpr float NarrowestView = 5.0f, WidestView = 105.0f;
constexpr float VignetteFadeSpeed = 8.0f;
constexpr int VignetteLayers = 3;
/// The fade only nears its end, and a picture that is all but gone still costs a full screen to draw.
constexpr float InvisibleAlpha = 0.01f;

}  // namespace

void kx_LensScopeSettings::Describe(engine::Type<kx_LensScopeSettings>& type) {
    type.Field("ScopeCameraLayers", &kx_LensScopeSettings::ScopeCameraLayers)
        .Field("RenderTextureTemplate", &kx_LensScopeSettings::RenderTextureTemplate)
        .Field("templateScopeMaterials", &kx_LensScopeSettings::templateScopeMaterials)
        .Field("vignetteTexture", &kx_LensScopeSettings::vignetteTexture);
}

AssetRef<kx_LensScopeSettings> kx_LensScopeSettings::Instance() {
    return engine::LoadAsset<kx_LensScopeSettings>("LensScopeSettings");
}

void kx_LensScope::Describe(engine::Type<kx_LensScope>& type) {
    type.Field("meshDisplayMode", &kx_LensScope::meshDisplayMode)
        .Field("RenderCamera", &kx_LensScope::RenderCamera, engine::Required)
        .Field("PlayerCamera", &kx_LensScope::PlayerCamera)
        .Field("ScopeRTMaterial", &kx_LensScope::ScopeRTMaterial)
        .Field("NormalScopeMesh", &kx_LensScope::NormalScopeMesh)
        .Field("RTScopeMesh", &kx_LensScope::RTScopeMesh);
}

void kx_LensScope::OnAim(bool isAiming) {
    // With its object switched off the second camera draws nothing, so its cost falls away when
    // nobody aims.
    if (RenderCamera) RenderCamera->Self().SetActive(isAiming);
    if (NormalScopeMesh) NormalScopeMesh->SetActive(!isAiming);
    if (RTScopeMesh) RTScopeMesh->SetActive(isAiming);
}

void kx_LensScope::ApplyProps() {
    if (!RenderCamera || !PlayerCamera) return;
    RenderCamera->Self().SetPose(PlayerCamera->Self().Position(), PlayerCamera->Self().Rotation());
}

void kx_LensScopeWeapon::Describe(engine::Type<kx_LensScopeWeapon>& type) {
    type.Field("UIColor", &kx_LensScopeWeapon::UIColor).Field("Alpha", &kx_LensScopeWeapon::Alpha);
}

void kx_LensScopeWeapon::OnCreate() {
    // Has to come before GetScopeSetup, which reads the gun's zoom without a check.
    gun_ = GetComponent<kx_Gun>();
    if (const auto settings = kx_LensScopeSettings::Instance()) vignette_ = settings->vignetteTexture;
    GetScopeSetup();
}

void kx_LensScopeWeapon::GetScopeSetup() {
    scope_ = GetComponentInChildren<kx_LensScope>();
    if (!scope_) return Log::Info("Scope set up not found on this weapon.");
    // Keeps the view within 5 to 105: an aimZoom of 2 becomes 5, and one of 120 becomes 105.
    scope_->RenderCamera->fieldOfView = engine::Clamp(gun_->aimZoom, NarrowestView, WidestView);
    gun_->BlockAimFoV = true;
}

void kx_LensScopeWeapon::OnDisable() {
    SetAiming(false);
    // OnFrame would otherwise go on from the old opacity when the weapon is enabled again, and the
    // vignette would flash up.
    Alpha = 0.0f;
}

void kx_LensScopeWeapon::OnFrame() {
    if (!gun_ || !scope_) return;
    // A reload counts as not aiming, so the plain lens returns for as long as it lasts.
    SetAiming(gun_->isAiming && !gun_->isReloading);
    // Each frame covers a share of what is left. At 60 frames per second that share is 8/60, so
    // the opacity goes from 0 to 0.13 and then to 0.25.
    Alpha = engine::Lerp(Alpha, isAiming_ ? 1.0f : 0.0f, Time::Delta() * VignetteFadeSpeed);
}

void kx_LensScopeWeapon::SetAiming(bool aiming) {
    // The exchange stores the new state and yields the old one, so OnAim runs on a change and not
    // in each frame.
    if (std::exchange(isAiming_, aiming) != aiming && scope_) scope_->OnAim(aiming);
}

void kx_LensScopeWeapon::OnGui() {
    if (!vignette_ || Alpha < InvisibleAlpha) return;
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height())};
    UIColor.a = Alpha;
    // The layers add up: where the picture is opaque, an Alpha of 0.5 lets half of the view
    // through per layer, which leaves 0.125 of it after three.
    for (int layer = 0; layer < VignetteLayers; ++layer) engine::Gui::DrawTexture(screen, vignette_, UIColor);
}

REGISTER_ASSET(kx_LensScopeSettings);
REGISTER_COMPONENT(kx_LensScope);
REGISTER_COMPONENT(kx_LensScopeWeapon);
