/*
 * Places the camera of a dead player. OnStart frees it from its parent and, when there is a
 * target, runs ZoomOut for a second; from then on OnUpdate turns mouse input into yaw, pitch and
 * distance while IsOrbiting holds. SetTarget, SpectPlayer and ChangeTarget decide who is followed.
 * The moves away from a followed object go through FarthestFreePoint, which stops them at walls.
 */
#include "game/player/camera/kill_cam.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/ground/services/match_services.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/utility/utility_helper.h"
#include "game/player/input/game_input.h"

namespace {

constexpr float ZoomOutDistance = 3.0f;
constexpr float ZoomOutSeconds = 1.0f;
constexpr float OrbitInputScale = 0.02f;
constexpr float ZoomPerWheelUnit = 5.0f;
constexpr Vector3 OrbitPivot{0.0f, 1.0f, 0.0f};
constexpr float WatchDistance = 2.5f;
constexpr Vector3 WatchOffset{0.0f, -0.6f, 0.0f};
/// Keeps the near plane out of walls.
constexpr float CameraRadius = 0.15f;
/// Nearer than this to the head of the one it follows, the camera would show the inside of his helmet.
constexpr float ClearOfHead = 1.2f;

}  // namespace

void kx_KillCam::Describe(engine::Type<kx_KillCam>& type) {
    type.Field("distance", &kx_KillCam::distance)
        .Field("distanceMax", &kx_KillCam::distanceMax)
        .Field("distanceMin", &kx_KillCam::distanceMin)
        .Field("xSpeed", &kx_KillCam::xSpeed)
        .Field("ySpeed", &kx_KillCam::ySpeed)
        .Field("yMaxLimit", &kx_KillCam::yMaxLimit)
        .Field("yMinLimit", &kx_KillCam::yMinLimit)
        .Field("y", &kx_KillCam::y)
        .Field("layers", &kx_KillCam::layers)
        .Field("target", &kx_KillCam::target, engine::Transient)
        .Action("ChangeTarget", &kx_KillCam::ChangeTarget);
}

// Without a target there is no zoom out, and a target given later is followed without one.
void kx_KillCam::OnStart() {
    Self().SetParent(nullptr);
    cameraType = kx_GameData::Instance()->killCameraType;
    if (!target) return;
    // Where the player fell had a clear view of whoever shot him.
    clearSpot_ = Self().Position();
    Self().LookAt(target->Position());
    // The orbit begins on the side from which the camera came.
    x = Self().EulerAngles().y;
    StartRoutine(ZoomOut());
}

void kx_KillCam::SetTarget(online::Player view, DamageCause cause, const std::string& killer,
                           Ref<Object> secureTarget) {
    // The fallback is set first and stays the target when the killer is the local player or cannot
    // be found. It does not by itself let the player steer; only SpectPlayer does that.
    if (secureTarget) target = secureTarget;
    const bool byBot = cause == DamageCause::Bot;
    if (!byBot && view.NickName() == LocalName()) return;
    if (const auto found = byBot ? engine::FindObject(killer) : kx_MatchServices::Instance()->FindActor(view)) {
        SpectPlayer(found);
    }
}

void kx_KillCam::SpectPlayer(Ref<Object> player) {
    target = player;
    clearSpot_ = Self().Position();
    canManipulate = true;
    // Whatever the camera's type: a dead player of a round follows his team mate.
    spectating_ = true;
}

void kx_KillCam::ChangeTarget(bool next) {
    const auto& actors = kx_MatchServices::Instance()->OtherActors();
    if (actors.empty()) return;
    // Adding the count less one steps back without going below zero: with 4 actors, back from 0 is
    // (0 + 3) % 4 = 3. The remainder also brings an old index into range after the list has
    // shrunk.
    CurrentTarget = (CurrentTarget + (next ? 1 : actors.Count() - 1)) % actors.Count();
    target = actors[CurrentTarget]->Actor;
}

// Goes back first and then down, each as far as the walls allow. The point looked at is lowered by
// the same offset, so with both moves unhindered the view runs parallel to the reference's
// forward.
void kx_KillCam::PositionedAndLookAt(const Object& reference) {
    const Vector3 origin = reference.Position();
    const Vector3 behind = FarthestFreePoint(origin, -reference.Forward(), WatchDistance);
    Self().SetPosition(FarthestFreePoint(behind, WatchOffset, engine::Length(WatchOffset)));
    Self().LookAt(origin + WatchOffset);
}

Routine kx_KillCam::ZoomOut() {
    // Taken once, before the first move, because the LookAt in the loop keeps turning the camera.
    const Vector3 back = -Self().Forward();
    const Vector3 origin = target->Position();
    // The target is tested again after each frame's wait, since it may have gone in the meantime.
    for (float elapsed = 0.0f; elapsed < ZoomOutSeconds && target;) {
        elapsed += Time::Delta();
        const float progress = engine::Clamp01(elapsed / ZoomOutSeconds);
        if (IsOrbiting()) {
            // With the defaults the radius grows from 0.5 to 10, and is 5.25 halfway.
            PlaceInOrbit(engine::Lerp(distanceMin, distance, progress));
        } else {
            // The direction's length does not matter here, as FarthestFreePoint normalizes it. A
            // level `back` plus one unit up makes the camera retreat at 45 degrees.
            Self().SetPosition(FarthestFreePoint(origin, back + OrbitPivot, ZoomOutDistance * progress));
            Self().LookAt(target->Position());
        }
        co_await engine::NextFrame();
    }
}

bool kx_KillCam::IsOrbiting() const {
    return target && canManipulate && (cameraType == KillCameraType::OrbitTarget || spectating_);
}

void kx_KillCam::OnUpdate() {
    if (!IsOrbiting()) return;
    // Yaw grows with the distance and pitch does not: at a speed of 120, one unit of mouse
    // movement turns 24 degrees at distance 10 and 2.4 at distance 1, while pitch always moves
    // 2.4.
    x += kx_GameInput::MouseX() * xSpeed * distance * OrbitInputScale;
    y = kx_UtilityHelper::ClampAngle(y - kx_GameInput::MouseY() * ySpeed * OrbitInputScale, yMinLimit, yMaxLimit);
    distance = engine::Clamp(distance - engine::Input::GetAxis("Mouse ScrollWheel") * ZoomPerWheelUnit, distanceMin,
                             distanceMax);
    PlaceInOrbit(distance);
}

void kx_KillCam::PlaceInOrbit(float radius) {
    const Quaternion rotation = engine::Euler(y, x, 0.0f);
    const Vector3 pivot = target->Position() + OrbitPivot;
    const Vector3 spot = FarthestFreePoint(pivot, rotation * engine::Axis::Back, radius);
    // The smaller of the two is the limit, so that a short radius chosen by the player is not
    // taken for a wall. At radius 10 a spot 0.8 away is refused; at radius 0.5 the limit itself
    // falls to 0.5.
    if (engine::Distance(spot, pivot) >= std::min(radius, ClearOfHead)) {
        clearSpot_ = spot;
        return Self().SetPose(spot, rotation);
    }
    // A wall close behind him: the camera stays at the last spot with room and looks at him from there.
    Self().SetPose(clearSpot_, engine::LookRotation(pivot - clearSpot_));
}

// Sweeps a sphere, so the point returned is the sphere's centre where it touches, one camera
// radius off the wall. `direction` may have any length but zero.
Vector3 kx_KillCam::FarthestFreePoint(const Vector3& from, const Vector3& direction, float length) const {
    const auto wall = engine::Physics::SphereCast(from, CameraRadius, direction, length, layers);
    return from + engine::Normalized(direction) * (wall ? wall->distance : length);
}

REGISTER_COMPONENT(kx_KillCam);
