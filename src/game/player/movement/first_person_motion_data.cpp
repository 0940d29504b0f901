/*
 * Keeps a recorded motion as one curve per axis for the head and for the arms; ApplyFrame passes
 * each moment through SetKeys to SetKey, so all six curves get a key at the same time.
 */
#include "game/player/movement/first_person_motion_data.h"

namespace KRTA::Core::Motion {

namespace {

void SetKey(engine::Curve& curve, float time, float value) {
    // The binary search relies on keys sorted by time, and inserting at the place it found keeps
    // them so: between keys at 0 and 1, a time of 0.5 goes in before the key at 1.
    const auto place = std::ranges::lower_bound(curve.keys, time, {}, &engine::Curve::Key::time);
    if (place != curve.keys.end() && place->time == time) {
        place->value = value;
    } else {
        curve.keys.insert(place, {time, value});
    }
}

void SetKeys(FirstPersonMotionData::MotionCurves& curves, float time, const Vector3& value) {
    SetKey(curves.X, time, value.x);
    SetKey(curves.Y, time, value.y);
    SetKey(curves.Z, time, value.z);
}

}  // namespace

void FirstPersonMotionData::MotionCurves::Describe(engine::Type<MotionCurves>& type) {
    type.Field("X", &MotionCurves::X).Field("Y", &MotionCurves::Y).Field("Z", &MotionCurves::Z);
}

void FirstPersonMotionData::Describe(engine::Type<FirstPersonMotionData>& type) {
    type.Field("Name", &FirstPersonMotionData::Name)
        .Field("HeadAnimation", &FirstPersonMotionData::HeadAnimation)
        .Field("ArmsAnimation", &FirstPersonMotionData::ArmsAnimation)
        .Field("Duration", &FirstPersonMotionData::Duration);
}

void FirstPersonMotionData::ApplyFrame(float time, const Vector3& head, const Vector3& arms) {
    SetKeys(HeadAnimation, time, head);
    SetKeys(ArmsAnimation, time, arms);
}

REGISTER_ASSET(FirstPersonMotionData);

}  // namespace KRTA::Core::Motion
