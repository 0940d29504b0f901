/*
 * Finds what lies ahead of its object, by box or by ray, and reports it in two ways: a weapon
 * pickup is focused directly, and registered objects are told through their callbacks. Checks run
 * only while at least one request is listed in `activers`; adding a trigger files such a request,
 * and removing the trigger withdraws it. The result of the last check is kept, so that the next
 * one can tell what has gone out of sight.
 */
#include "game/player/camera/camera_ray.h"

#include "engine/physics/physics.h"
#include "game/player/items/gun_pick_up.h"

namespace {

constexpr float ShortestBoxStep = 0.05f;

/// The first object that a box meets on its way along the eye's forward axis, apart from those it starts in.
Ref<Object> SweepBox(const Object& eye, const Vector3& halfSize, float distance, engine::LayerMask layers) {
    const auto touching = [&](float ahead) {
        return engine::Physics::OverlapBox(eye.Position() + eye.Forward() * ahead, halfSize, eye.Rotation(), layers);
    };
    // Colliders that touch the box at the eye are left out for the whole sweep, so that those
    // around the camera do not hide what is ahead.
    const auto touchedAtStart = touching(0.0f);
    // Steps no longer than the box is deep leave no gaps.
    const int steps = engine::CeilToInt(distance / std::max(halfSize.z, ShortestBoxStep));
    // A distance of 2 with a half depth of 0.1 gives 20 steps, 0.1 apart. The lower limit of 0.05
    // keeps a flat box from causing a division by zero. A distance of 0 gives no steps and finds
    // nothing.
    for (int step = 1; step <= steps; ++step) {
        for (const auto& collider : touching(distance * static_cast<float>(step) / static_cast<float>(steps))) {
            if (!touchedAtStart.Contains(collider)) return collider->Self();
        }
    }
    return {};
}

}  // namespace

void kx_CameraRay::Describe(engine::Type<kx_CameraRay>& type) {
    type.Field("CheckFrameRate", &kx_CameraRay::CheckFrameRate)
        .Field("castMethod", &kx_CameraRay::castMethod)
        .Field("DistanceCheck", &kx_CameraRay::DistanceCheck)
        .Field("DetectLayers", &kx_CameraRay::DetectLayers)
        .Field("boxDimesion", &kx_CameraRay::boxDimesion);
}

std::uint8_t kx_CameraRay::AddTrigger(int objectName, Callback callback, std::uint8_t id) {
    // An object that is registered already keeps its first callback, and no request is added for
    // the second.
    return triggers.emplace(objectName, std::move(callback)).second ? SetActiver(true, id) : 0;
}

void kx_CameraRay::RemoveTrigger(int objectName, std::uint8_t id) {
    // Withdraws the request only if a trigger was really erased, so a second call cannot take away
    // a request filed under the same id since.
    if (triggers.erase(objectName) > 0) SetActiver(false, id);
}

std::uint8_t kx_CameraRay::SetActiver(bool add, std::uint8_t id) {
    if (add) {
        if (activers.Contains(id)) id = ++increaseCounter;
        activers.Add(id);
    } else {
        activers.Remove(id);
    }
    Checking = !activers.empty();
    return id;
}

void kx_CameraRay::OnUpdate() {
    if (!Checking) {
        // The first frame after a new request checks at once, without waiting out an old interval.
        currentFrame = 0;
        return;
    }
    if (currentFrame == 0) Check();
    // CheckFrameRate is an interval in frames: 5 checks on frames 0, 5, 10. The minimum of 1
    // avoids a remainder by zero.
    currentFrame = (currentFrame + 1) % std::max(CheckFrameRate, 1);
}

void kx_CameraRay::Check() {
    const Ref<Object> seen = LookAhead();
    FocusWeapon(seen ? seen->GetComponentInParent<kx_GunPickUp>() : nullptr);
    // The new result is stored before any callback runs, and `before` holds the old one for
    // comparison.
    const std::optional<int> before = std::exchange(inSight_, seen ? std::optional(seen->InstanceId()) : std::nullopt);
    if (inSight_) {
        // The old object is told before the new one. An object that stays in sight gets true again
        // at each check, so callbacks must bear repeats.
        if (before && before != inSight_) Notify(*before, false);
        Notify(*inSight_, true);
    } else if (before) {
        // When sight is lost, all triggers are told false, once, including those that were not in
        // sight. The loop runs over a copy since callbacks may change the map, and Notify looks
        // each one up again, which skips any removed meanwhile.
        for (const auto& trigger : std::map(triggers)) Notify(trigger.first, false);
    }
}

Ref<Object> kx_CameraRay::LookAhead() const {
    if (castMethod != CastMethod::Ray) {
        const Ref<Object> boxed = SweepBox(Self(), boxDimesion, RayDistance(), DetectLayers);
        // With Both, an empty sweep goes on to the ray, which can still find something that the
        // sweep left out for touching the box at its start.
        if (boxed || castMethod == CastMethod::Box) return boxed;
    }
    const auto hit = engine::Physics::Raycast(Self().Position(), Self().Forward(), RayDistance(), DetectLayers);
    return hit ? hit->object : Ref<Object>();
}

void kx_CameraRay::FocusWeapon(Ref<kx_GunPickUp> weapon) {
    // The old weapon loses its focus before the new one gains it. A weapon that stays in view is
    // only told true again.
    if (gunPickup && gunPickup != weapon) gunPickup->FocusThis(false);
    gunPickup = weapon;
    if (gunPickup) gunPickup->FocusThis(true);
}

void kx_CameraRay::Notify(int objectName, bool inSight) {
    const auto trigger = triggers.find(objectName);
    // Usual for walls and other things that nobody has registered.
    if (trigger == triggers.end()) return;
    // A copy, because the callback may remove itself.
    const Callback callback = trigger->second;
    callback(inSight);
}

REGISTER_COMPONENT(kx_CameraRay);
