/*
 * Keeps target angles for the body and the head, adds look input to them and writes them to the
 * two objects. Each frame of looking reads the settings, adopts turns made by other code, moves
 * the targets with Turn and writes them with Apply. Apply remembers the rotations it left behind,
 * and AdoptOutsideTurns compares against them in the next frame. View offsets are added only in
 * Apply, so they stay out of the targets until CombineVerticalOffset.
 */
#include "game/player/movement/mouse_look.h"

#include <numeric>

#include "game/player/hud/menu_state.h"
#include "game/player/input/game_input.h"
#include "game/player/input/input.h"
#include "game/player/touch/touch_pad.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"

namespace KRTA::PlayerController {

namespace {

constexpr float SniperAimFactor = 0.33f;
constexpr float LadderTurnRate = 5.0f;
/// With fewer frames the running average grows without bound.
constexpr int FewestSmoothingFrames = 3;

// Brings an angle into the range of -180 to 180, so that 350 becomes -10 and can be compared with
// the pitch limits.
float SignedDegrees(float degrees) {
    return engine::DeltaAngle(0.0f, degrees);
}

// Zero points along +z and 90 along +x, which matches the yaw given to Euler in Apply.
float Heading(const Vector3& direction) {
    return std::atan2(direction.x, direction.z) * engine::RadiansToDegrees;
}

/// Degrees to the right and upwards that the player asks for in this frame, before the sensitivity.
Vector2 LookInput() {
    if (kx_Input::UsesBindings()) return {kx_GameInput::MouseX(), kx_GameInput::MouseY()};
    const auto pad = kx_TouchPad::Instance();
    return pad && kx_GameInput::IsListening() ? pad->GetInput(1.0f) : Vector2(0.0f);
}

}  // namespace

void MouseLook::Describe(engine::Type<MouseLook>& type) {
    type.Field("clampVerticalRotation", &MouseLook::clampVerticalRotation)
        .Field("MinimumX", &MouseLook::MinimumX)
        .Field("MaximumX", &MouseLook::MaximumX)
        .Field("useSmoothing", &MouseLook::useSmoothing)
        .Field("framesOfSmoothing", &MouseLook::framesOfSmoothing)
        .Field("lerpMovement", &MouseLook::lerpMovement)
        .Field("smooth", &MouseLook::smooth)
        .Field("smoothTime", &MouseLook::smoothTime)
        .Field("ClampHorizontal", &MouseLook::ClampHorizontal)
        .Field("horizontalClamp", &MouseLook::horizontalClamp)
        .Field("XSensitivity", &MouseLook::XSensitivity, engine::Transient);
}

float MouseLook::Smoother::Add(float value, int frames) {
    recent_.Add(value);
    if (recent_.Count() >= std::max(frames, FewestSmoothingFrames)) recent_.RemoveAt(0);
    // The old average joins the sum but not the divisor, so steady input settles above its own
    // value: with 5 frames four samples remain, and an input of 3 settles at 4.
    average_ = std::accumulate(recent_.begin(), recent_.end(), average_) / static_cast<float>(recent_.size());
    return average_;
}

void MouseLook::Init(Object& character, Object& camera, Ref<kx_GunManager> gunManager) {
    m_CharacterBody = character;
    m_CameraTransform = camera;
    GunManager = gunManager;
    AdoptOutsideTurns(character, camera);
}

void MouseLook::LookRotation(Object& character, Object& camera, Ref<Object> ladder) {
    ReadSettings();
    AdoptOutsideTurns(character, camera);

    Vector2 turn = LookInput() * Vector2(XSensitivity, YSensitivity);
    if (InvertHorizontal) turn.x = -turn.x;
    if (InvertVertical) turn.y = -turn.y;
    if (useSmoothing || !kx_Input::UsesBindings()) turn = Smoothed(turn);
    if (ladder) {
        // On a ladder this replaces the player's sideways input. DeltaAngle takes the shorter way
        // round, and a frame of 0.02 seconds covers a tenth of what is left; the clamp keeps a
        // long frame from overshooting.
        const float toLadder = engine::DeltaAngle(horizontalRotation, Heading(ladder->Forward()));
        turn.x = toLadder * engine::Clamp01(LadderTurnRate * Time::Delta());
    }
    Turn(turn, ClampHorizontal);
    Apply(character, camera, lerpMovement);
}

void MouseLook::LookRotationClamped(Object& character, Object& camera) {
    ReadSettings();
    AdoptOutsideTurns(character, camera);
    Turn(LookInput() * Vector2(XSensitivity, YSensitivity), true);
    Apply(character, camera, smooth);
}

void MouseLook::ReadSettings() {
    const auto menu = kx_MenuState::Instance();
    // Without a menu the last settings stay in force.
    if (!menu) return;
    const Ref<kx_Gun> gun = GunManager ? GunManager->CurrentGun : Ref<kx_Gun>();
    float sensitivity = menu->m_sensitive;
    if (gun && gun->isAiming)
        sensitivity = menu->SensitivityAim * (gun->Info().Name == "Sniper" ? SniperAimFactor : 1.0f);
    XSensitivity = YSensitivity = sensitivity;
    InvertHorizontal = menu->imh;
    InvertVertical = menu->imv;
}

Vector2 MouseLook::Smoothed(const Vector2& turn) {
    return {smootherX_.Add(turn.x, framesOfSmoothing), smootherY_.Add(turn.y, framesOfSmoothing)};
}

// An object still in the rotation that Apply left keeps its target. Reading the angle back each
// time would lose the rest of a trailing turn and would mix the view offset into the pitch.
void MouseLook::AdoptOutsideTurns(const Object& character, const Object& camera) {
    if (character.LocalRotation() != appliedBodyRotation_) {
        horizontalRotation = SignedDegrees(character.LocalEulerAngles().y);
    }
    if (camera.LocalRotation() != appliedCameraRotation_) {
        verticalRotation = SignedDegrees(camera.LocalEulerAngles().x);
    }
}

void MouseLook::Turn(const Vector2& turn, bool clampYaw) {
    float& yaw = onlyCameraTransform ? cameraYaw_ : horizontalRotation;
    // The yaw is wrapped before it is clamped, so the default limits of -360 and 360 have no
    // effect.
    yaw = SignedDegrees(yaw + turn.x);
    if (clampYaw) horizontalRotation = engine::Clamp(horizontalRotation, horizontalClamp.x, horizontalClamp.y);
    // Looking up is positive input but negative pitch, hence the subtraction.
    verticalRotation -= turn.y;
    if (clampVerticalRotation) verticalRotation = engine::Clamp(verticalRotation, MinimumX, MaximumX);
}

void MouseLook::Apply(Object& character, Object& camera, bool trailing) {
    const auto turnTo = [&](Object& object, const Quaternion& target) {
        // This is the share of the remaining turn made in one frame: 5 * 0.02 gives a tenth.
        const float step = smoothTime * Time::Delta();
        object.SetLocalRotation(trailing ? engine::Slerp(object.LocalRotation(), target, step) : target);
        // Returns what the object now holds rather than the target, because the two differ while
        // the view trails.
        return object.LocalRotation();
    };
    appliedBodyRotation_ = turnTo(character, engine::Euler(0.0f, horizontalRotation, 0.0f));
    appliedCameraRotation_ =
        turnTo(camera, engine::Euler(verticalRotation + verticalOffset, cameraYaw_ + offsetHorizontal, 0.0f));
}

void MouseLook::SetOffset(float horizontal, float vertical) {
    offsetHorizontal = horizontal;
    verticalOffset = vertical;
}

void MouseLook::CombineVerticalOffset() {
    // Turn subtracts its vertical part, so the minus sign makes an offset of 5 raise the pitch
    // angle by 5. The offsets are then cleared, or Apply would add them a second time.
    Turn({offsetHorizontal, -verticalOffset}, ClampHorizontal);
    SetOffset(0.0f, 0.0f);
}

void MouseLook::UseOnlyCameraRotation() {
    onlyCameraTransform = true;
}

void MouseLook::PortBodyOrientationToCamera() {
    // The flag has to fall first, or Turn would add the yaw back to the camera. A body at 30 with
    // the head at 40 ends at 70 and 0, and applying both at once keeps the view direction. Init
    // must have set both objects.
    onlyCameraTransform = false;
    Turn({std::exchange(cameraYaw_, 0.0f), 0.0f}, ClampHorizontal);
    Apply(*m_CharacterBody, *m_CameraTransform, false);
}

void MouseLook::ClampHorizontalRotation(float min, float max) {
    horizontalClamp = {min, max};
    ClampHorizontal = true;
}

void MouseLook::UnClampHorizontal() {
    ClampHorizontal = false;
}

}  // namespace KRTA::PlayerController
