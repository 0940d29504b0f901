#include "game/player/weapons/scopes/sniper_scope.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/hud/player_ui_bank.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/projectiles/impacts.h"

namespace {

constexpr float LongestDistance = 1000.0f;
/// Below this the picture no longer covers the weapon.
constexpr float FadedAlpha = 0.1f;

}  // namespace

void kx_SniperScope::Describe(engine::Type<kx_SniperScope>& type) {
    type.Field("Scope", &kx_SniperScope::Scope)
        .Field("OnScopeDisable", &kx_SniperScope::OnScopeDisable)
        .Field("ShowDistance", &kx_SniperScope::ShowDistance)
        .Field("FadeSpeed", &kx_SniperScope::FadeSpeed);
}

void kx_SniperScope::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    gun_ = GetComponent<kx_Gun>();
    const Ref<kx_PlayerUIBank> bank = kx_PlayerUIBank::Instance();
    image_ = bank ? bank->SniperScope : nullptr;
    if (!image_) return;
    group_ = image_->GetComponent<engine::CanvasGroup>();
    distanceText_ = image_->GetComponentInChildren<engine::Text>(engine::Inactive::Include);
    if (group_) group_->alpha = 0.0f;
}

void kx_SniperScope::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    // All scoped weapons share the one image.
    if (image_) image_->SetSprite(Scope);
}

void kx_SniperScope::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    if (group_) group_->alpha = 0.0f;
    // Otherwise the picture would flash up at the next draw, over a weapon without its model.
    alpha_ = 0.0f;
    returnedAim_ = true;
    ShowModel(true);
}

void kx_SniperScope::OnUpdate() {
    if (!gun_ || !Scope || !group_) return;
    const bool aimed = gun_->isAiming && !gun_->isReloading;
    alpha_ = engine::Lerp(alpha_, aimed ? 1.0f : 0.0f, Time::Delta() * FadeSpeed);
    if (aimed) {
        if (ShowDistance) distance_ = GetDistance();
        ShowModel(false);
        returnedAim_ = false;
    } else if (alpha_ < FadedAlpha) {
        if (!std::exchange(returnedAim_, true)) gun_->SetToAim();
        ShowModel(true);
    }
    if (distanceText_) distanceText_->text = ShowDistance ? engine::Format("{0:00}<size=10>m</size>", distance_) : "";
    // The fade only nears its end, and a picture that is all but gone still costs a full screen to draw.
    group_->alpha = aimed || !returnedAim_ ? alpha_ : 0.0f;
}

void kx_SniperScope::ShowModel(bool show) {
    for (const Ref<Object>& part : OnScopeDisable) {
        if (part) part->SetActive(show);
    }
}

float kx_SniperScope::GetDistance() const {
    const Object& eye = gun_->PlayerCamera->Self();
    const auto hit = engine::Physics::Raycast(eye.Position(), eye.Forward(), LongestDistance, Impacts::SolidLayers());
    return hit ? hit->distance : 0.0f;
}

REGISTER_COMPONENT(kx_SniperScope);
