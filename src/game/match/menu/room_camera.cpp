/*
 * Moves the room camera in one of two ways: under the player's control it looks with the mouse and
 * flies with the movement axes, otherwise it may turn slowly by itself. Free flight keeps its own
 * pair of angles and rebuilds the rotation from them each frame. ResetRotation therefore has to be
 * called before cameraControl is switched on, or the view jumps to old angles.
 */
#include "game/match/menu/room_camera.h"

#include "engine/input/input.h"
#include "engine/platform/cursor.h"
#include "game/ground/utility/utility_helper.h"

using engine::Input;
using engine::KeyCode;

REGISTER_COMPONENT(kx_RoomCamera);

void kx_RoomCamera::Describe(engine::Type<kx_RoomCamera>& type) {
    type.Field("autoRotation", &kx_RoomCamera::autoRotation)
        .Field("rotationSpeed", &kx_RoomCamera::rotationSpeed)
        .Field("cameraSensitivity", &kx_RoomCamera::cameraSensitivity)
        .Field("climbSpeed", &kx_RoomCamera::climbSpeed)
        .Field("normalMoveSpeed", &kx_RoomCamera::normalMoveSpeed)
        .Field("slowMoveFactor", &kx_RoomCamera::slowMoveFactor)
        .Field("fastMoveFactor", &kx_RoomCamera::fastMoveFactor)
        .Field("cameraControl", &kx_RoomCamera::cameraControl, engine::Transient);
}

Ref<kx_RoomCamera> kx_RoomCamera::Instance() {
    return engine::Singleton<kx_RoomCamera>(engine::Inactive::Include);
}

void kx_RoomCamera::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    // Without an object of that tag the camera stays where it was placed.
    if (const auto start = engine::FindWithTag("CameraPosition")) Self().SetPose(start->Position(), start->Rotation());
    // A rule of the game, if there is one, overrides the component's own setting.
    if (const auto* rule = kx_UtilityHelper::GetCustomValueFor(PropertiesKeys::EditorGameSettings::CameraRotation)) {
        autoRotation = rule->DefaultBool;
    }
}

void kx_RoomCamera::SetActive(bool active) {
    Self().SetActive(active);
}

void kx_RoomCamera::ResetRotation() {
    const Vector3 angles = Self().EulerAngles();
    rotationX_ = angles.y;
    // rotationY_ counts upwards as positive, the opposite of the Euler angle. Looking up by 10
    // degrees may read as x = 350; DeltaAngle turns that into -10, and the result is 10. Without
    // the wrap it would be -350, which the clamp in Look turns into straight down.
    rotationY_ = -engine::DeltaAngle(0.0f, angles.x);
}

void kx_RoomCamera::OnUpdate() {
    if (cameraControl) {
        Look();
        Fly();
        if (Input::GetKeyDown(KeyCode::Space)) kx_UtilityHelper::LockCursor(!engine::Cursor::IsLocked());
    } else if (autoRotation) {
        // Multiplying from the left turns about the world's vertical, so a tilted camera keeps its
        // tilt.
        Self().SetRotation(engine::AngleAxis(rotationSpeed * Time::Delta(), engine::Axis::Up) * Self().Rotation());
    }
}

void kx_RoomCamera::Look() {
    constexpr float StraightUp = 90.0f;
    const float turn = cameraSensitivity * Time::Delta();
    rotationX_ += Input::GetAxis("Mouse X") * turn;
    // The limit keeps the view from tipping over backwards.
    rotationY_ = engine::Clamp(rotationY_ + Input::GetAxis("Mouse Y") * turn, -StraightUp, StraightUp);
    Self().SetRotation(engine::Euler(-rotationY_, rotationX_, 0.0f));
}

void kx_RoomCamera::Fly() {
    float speed = normalMoveSpeed;
    // Shift wins when both are held. With the default values it gives 10 * 3 = 30, and Control
    // gives 10 * 0.25 = 2.5.
    if (Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift)) {
        speed *= fastMoveFactor;
    } else if (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl)) {
        speed *= slowMoveFactor;
    }
    Vector3 velocity =
        (Self().Forward() * Input::GetAxis("Vertical") + Self().Right() * Input::GetAxis("Horizontal")) * speed;
    // Climbing is along the world's vertical and is added after the speed factors, so Shift and
    // Control do not change it.
    if (Input::GetKey(KeyCode::Q)) velocity.y += climbSpeed;
    if (Input::GetKey(KeyCode::E)) velocity.y -= climbSpeed;
    Self().SetPosition(Self().Position() + velocity * Time::Delta());
}
