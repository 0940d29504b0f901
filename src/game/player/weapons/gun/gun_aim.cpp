/*
 * Moves the weapon between rest and aim and derives bob, sway, zoom and the spread limits from
 * whether the player is aiming. Aim has to run before UpdateSpread, which widens or narrows the
 * spread within the limits that Aim has just set.
 */
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "game/ground/settings/game_data.h"
#include "game/player/hud/crosshair.h"
#include "game/player/movement/first_person_controller.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/motion/weapon_bob.h"
#include "game/player/weapons/motion/weapon_sway.h"

namespace {

constexpr float AimedBobIntensity = 0.01f;
constexpr float AimedSwaySmoothing = 2.5f;
constexpr float SmoothZoomFactor = 3.0f;

float CrouchFactor() {
    const Ref<kx_UCrosshair> crosshair = kx_UCrosshair::Instance();
    return crosshair && crosshair->isCrouch ? 0.5f : 1.0f;
}

float HipFieldOfView() {
    const int fallback = kx_GameData::Instance()->DefaultSettings.DefaultWeaponFoV;
    return static_cast<float>(engine::Preferences::GetInt("krta.weapon.fov", fallback));
}

}  // namespace

void kx_Gun::Aim() {
    // A reload takes the weapon out of the aimed pose without clearing isAiming, so the pose
    // returns by itself if aim is still held afterwards.
    const bool aimed = isAiming && !isReloading;
    kx_WeaponBob& bob = *player_->weaponBob;
    kx_WeaponSway& sway = *player_->weaponSway;
    bob.isAim = isAiming;
    bob.Intensitity = aimed ? AimedBobIntensity : 1.0f;
    sway.m_ReturnSpeed = defaultSwaySmoothness_ * (aimed ? AimedSwaySmoothing : 1.0f);
    sway.ResetSettings();
    if (aimed) sway.Amount = AimSwayAmount;
    spreadMinMax = defaultSpreadRange * (aimed ? spreadAimMultiplier : 1.0f);

    const Vector3 from = Self().LocalPosition();
    const Vector3 to = aimed ? AimPosition : DefaultPos;
    const float step = Time::Delta() * AimSmooth;
    // At 0.02 s and an AimSmooth of 12 the step is 0.24: Lerp covers 24 percent of the remaining
    // way, MoveTowards a fixed 0.24 units.
    Self().SetLocalPosition(useSmooth ? engine::Lerp(from, to, step) : engine::MoveTowards(from, to, step));

    if (BlockAimFoV || !PlayerCamera) return;
    const float zoom = (aimed ? aimZoom : HipFieldOfView()) + player_->firstPersonController->RunFov;
    PlayerCamera->fieldOfView =
        engine::Lerp(PlayerCamera->fieldOfView, zoom, step * (useSmooth ? SmoothZoomFactor : 1.0f));
}

void kx_Gun::SetToAim() {
    Self().SetLocalPosition(AimPosition);
}

float kx_Gun::BaseSpread() const {
    return spreadMinMax.x * CrouchFactor();
}

void kx_Gun::UpdateSpread() {
    spread += isFiring || autoFireOnTarget_ ? spreadPerSecond * CrouchFactor() : -decreaseSpreadPerSec;
    // Limits of 1 and 3 become 0.5 and 1.5 under an aim multiplier of 0.5, so a spread of 2.4
    // drops to 1.5 in the first aimed frame.
    spread = engine::Clamp(spread, BaseSpread(), spreadMinMax.y);
}
