/*
 * Shakes its object in two separate ways. Keyed shakes come through an event or AddShake, and one
 * routine sums them into the local position. The simple shake is a routine of its own that jolts
 * the local rotation and puts the pose recorded in OnCreate back at its end.
 */
#include "game/player/camera/camera_shaker.h"

#include "game/ground/events/event_handler.h"

namespace {

constexpr float JoltDegrees = 40.0f;
constexpr float AimedJoltDegrees = 25.0f;
constexpr float JoltRate = 12.0f;
/// The fraction of a jolt after which it fades.
constexpr float JoltFadesAt = 0.75f;

}  // namespace

void kx_CameraShaker::OnCreate() {
    OrigiPosition = Self().LocalPosition();
    DefaultCamRot = Self().LocalRotation();
}

void kx_CameraShaker::OnEnable() {
    kx_EventHandler::onLocalPlayerShake.Add(this, &kx_CameraShaker::AddShake);
}

void kx_CameraShaker::OnDisable() {
    kx_EventHandler::onLocalPlayerShake.RemoveAll(this);
}

void kx_CameraShaker::AddShake(AssetRef<ShakerPresent> present, const std::string& key, float influenced) {
    if (!present) return;
    shakersRunning.RemoveAll([&](const RunningShake& shake) { return shake.key == key; });
    // The progress of a shake is kept in the present itself, so it must be rewound before it runs
    // again.
    present->Restart(influenced);
    shakersRunning.Add({key, present});
    // One routine serves all shakes; if it is running, it picks up the new entry on its next pass.
    // The entry is added first, because the routine ends when the list is empty.
    if (!routine_.IsRunning()) routine_ = StartRoutine(UpdateShakes());
}

Routine kx_CameraShaker::UpdateShakes() {
    while (!shakersRunning.empty()) {
        Vector2 offset;
        for (const RunningShake& shake : shakersRunning) {
            shake.present->Advance(Time::Delta());
            offset += shake.present->Shake(Time::Now());
        }
        shakersRunning.RemoveAll([](const RunningShake& shake) { return shake.present->IsOver(); });
        // Sets the position and does not add to it, so offsets do not pile up from frame to frame.
        Self().SetLocalPosition({offset, 0.0f});
        co_await engine::NextFrame();
    }
}

Routine kx_CameraShaker::DoSimpleCameraShake(float, float duration, float intense, bool aim) {
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Time::Delta()) {
        // Full strength for the first three quarters, then a linear fade: at 0.875 of the duration
        // the damper is 0.5. A duration of 0 never enters the loop, so nothing is divided by it.
        const float damper = 1.0f - engine::InverseLerp(JoltFadesAt, 1.0f, elapsed / duration);
        const float reach = intense * damper * (aim ? AimedJoltDegrees : JoltDegrees);
        const Quaternion jolt =
            engine::Euler(engine::Random().Range(-reach, reach), engine::Random().Range(-reach, reach), 0.0f);
        // Goes only part of the way to each random angle, 24 percent at a frame of 0.02 s, which
        // turns the jumps into a tremble.
        Self().SetLocalRotation(engine::Slerp(Self().LocalRotation(), jolt, Time::Delta() * JoltRate));
        co_await engine::NextFrame();
    }
    Self().SetLocalPose(OrigiPosition, DefaultCamRot);
}

REGISTER_COMPONENT(kx_CameraShaker);
