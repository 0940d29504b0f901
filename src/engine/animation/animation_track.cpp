/*
 * Reads the keys of a track and works out its value at a given time. Construction reads the keys,
 * then finds their slopes, then bakes rotations, and each step needs the one before. Sampling
 * shifts the time of a delayed track and then either blends two baked quaternions or interpolates
 * the keys directly. Targets come from one table filled on demand, which is what gives equal names
 * the same address.
 */
#include <map>

#include "engine/animation/animation_clip.h"

namespace engine {
namespace {

constexpr float RotationSamplesPerSecond = 120.0f;
// Reached at about 17 seconds (2048 / 120). Longer tracks spread the same number of intervals more
// thinly.
constexpr int MaxRotationSamples = 2048;

bool IsDiscrete(ValueKind kind) {
    return kind == ValueKind::Bool || kind == ValueKind::Int;
}

Vector4 ReadValue(ValueKind kind, const Node& node) {
    switch (kind) {
        case ValueKind::Bool:
            return {node.AsBool() ? 1.0f : 0.0f, 0, 0, 0};
        case ValueKind::Vector2:
            return {Read<Vector2>(node), 0, 0};
        case ValueKind::Vector3:
        // Rotations are written as three angles in degrees and stay so in the keys. `RotationOf`
        // makes the quaternions later.
        case ValueKind::Quaternion:
            return {Read<Vector3>(node), 0};
        case ValueKind::Vector4:
            return Read<Vector4>(node);
        case ValueKind::Color: {
            const auto color = Read<Color>(node);
            return {color.r, color.g, color.b, color.a};
        }
        default:
            return {node.AsFloat(), 0, 0, 0};
    }
}

/// Flat where the motion turns round, so that a curve never overshoots its keys.
Vector4 SlopeBetween(const Vector4& before, const Vector4& after) {
    Vector4 slope{0.0f};
    for (int axis = 0; axis < 4; ++axis) {
        const float product = before[axis] * after[axis];
        // The harmonic mean, which leans to the gentler side: slopes 1 and 3 give 2 * 3 / 4 = 1.5,
        // not 2. The test for a positive product also rules out a division by zero.
        if (product > 0.0f) slope[axis] = 2.0f * product / (before[axis] + after[axis]);
    }
    return slope;
}

Vector4 RotationOf(const Vector4& degrees) {
    const Quaternion rotation = Euler(Vector3(degrees));
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

std::optional<AnimationTarget> DescribeTarget(const std::string& object, const std::string& property) {
    using Property = AnimationTarget::Property;
    if (property == "position") return AnimationTarget{object, Property::Position, {}, {}, ValueKind::Vector3};
    if (property == "rotation") return AnimationTarget{object, Property::Rotation, {}, {}, ValueKind::Quaternion};
    if (property == "scale") return AnimationTarget{object, Property::Scale, {}, {}, ValueKind::Vector3};
    if (property == "active") return AnimationTarget{object, Property::Active, {}, {}, ValueKind::Bool};

    const List<std::string> names = Split(property, '.');
    const TypeInfo* type = names.Count() == 2 ? TypeInfo::Find(names[0]) : nullptr;
    if (!type || !type->cast) return std::nullopt;
    // Tested before the fields, so `enabled` always means the component's own switch.
    if (names[1] == "enabled") return AnimationTarget{object, Property::Enabled, type, {}, ValueKind::Bool};
    const FieldInfo* field = type->FindField(names[1]);
    if (!field || field->codec->kind == ValueKind::Other) return std::nullopt;
    return AnimationTarget{object, Property::Field, type, field, field->codec->kind};
}

}  // namespace

const AnimationTarget* AnimationTarget::Find(const std::string& object, const std::string& property) {
    // Entries of a std::map do not move as it grows, so the pointers handed out stay valid. An
    // unknown property is stored as an empty optional and is not looked up again.
    static std::map<std::pair<std::string, std::string>, std::optional<AnimationTarget>> known;
    auto [entry, isNew] = known.try_emplace({object, property});
    if (isNew) entry->second = DescribeTarget(object, property);
    return entry->second ? &*entry->second : nullptr;
}

AnimationTrack::AnimationTrack(const AnimationTarget& target, const Node& keys, AnimationEase ease, bool loop)
    : target_(&target), ease_(ease) {
    if (!keys.IsMap()) {
        // A constant is a single key at time 0.
        keys_.push_back({0.0f, ReadValue(target.kind, keys), {}});
    } else {
        for (const auto& [key, value] : keys.Entries()) {
            // Not a key but the ease of the whole track, wherever it stands in the map.
            if (key == "ease") {
                ease_ = Read<AnimationEase>(value);
                continue;
            }
            const std::optional<float> time = ParseFloat(key);
            if (!time || *time < 0.0f) value.Fail("'" + key + "' is not a time in seconds");
            // Equal times would give a span of 0, by which `FindSlopes` and `Interpolate` divide.
            if (!keys_.empty() && *time <= keys_.back().time) value.Fail("key times must rise");
            keys_.push_back({*time, ReadValue(target.kind, value), {}});
        }
        // From here on there is at least one key, which `EndTime` and `Interpolate` take for
        // granted.
        if (keys_.empty()) keys.Fail("a track needs a key");
    }
    // These kinds have nothing between two values, so this overrides the ease given in content.
    if (IsDiscrete(target.kind)) ease_ = AnimationEase::step;
    FindSlopes(loop);
    BakeRotations();
}

AnimationTrack AnimationTrack::Mirrored(const AnimationTarget& target, float delay, float length) const {
    // Mirrors across the plane x = 0: position (1, 2, 3) becomes (-1, 2, 3), and the angles (10,
    // 20, 30) become (10, -20, -30). Scale is unchanged.
    Vector4 flip{1.0f};
    if (target.property == AnimationTarget::Property::Position) flip.x = -1.0f;
    if (target.property == AnimationTarget::Property::Rotation) flip.y = flip.z = -1.0f;

    AnimationTrack mirrored = *this;
    mirrored.target_ = &target;
    // Added, not set, so that mirroring a track that is already delayed keeps its earlier delay as
    // well.
    mirrored.delay_ += delay;
    mirrored.cycle_ = length;
    for (Key& key : mirrored.keys_) {
        key.value *= flip;
        // Slopes change sign with their values and so need no new search.
        key.slope *= flip;
    }
    // The copy still holds the source's quaternions until they are baked again from the flipped
    // angles.
    mirrored.BakeRotations();
    return mirrored;
}

void AnimationTrack::FindSlopes(bool loop) {
    if (keys_.size() < 2) return;
    const auto segment = [&](std::size_t from) {
        return (keys_[from + 1].value - keys_[from].value) / (keys_[from + 1].time - keys_[from].time);
    };
    const std::size_t last = keys_.size() - 1;
    for (std::size_t index = 1; index < last; ++index) {
        keys_[index].slope = SlopeBetween(segment(index - 1), segment(index));
    }
    // The first and last key share one slope, so the speed does not jump where the loop closes.
    // Without a loop both stay 0, and the motion starts and ends at rest.
    if (loop) keys_.front().slope = keys_.back().slope = SlopeBetween(segment(last - 1), segment(0));
}

void AnimationTrack::BakeRotations() {
    baked_.clear();
    if (target_->kind != ValueKind::Quaternion) return;
    if (keys_.size() == 1) {
        baked_.push_back(RotationOf(keys_[0].value));
    } else if (ease_ != AnimationEase::step) {
        // Two or more rising keys put the end above 0, so the division below is sound. A track of
        // 0.51 seconds gets 62 intervals and 63 samples.
        const int intervals = ClampInt(CeilToInt(EndTime() * RotationSamplesPerSecond), 1, MaxRotationSamples);
        // Worked out again from the rounded count, so that the last sample falls on the end of the
        // track: 62 / 0.51 is about 121.6 per second.
        bakedPerSecond_ = static_cast<float>(intervals) / EndTime();
        for (int index = 0; index <= intervals; ++index) {
            baked_.push_back(RotationOf(Interpolate(static_cast<float>(index) / bakedPerSecond_)));
        }
    }
}

Vector4 AnimationTrack::Sample(float time) const {
    // With a delay of 0.5 in a cycle of 2, time 0.2 reads the track at 1.7.
    if (delay_ != 0.0f) time = Repeat(time - delay_, cycle_);
    if (baked_.empty()) {
        const Vector4 value = Interpolate(time);
        // Only stepped rotations with several keys get here, since the others are baked.
        return target_->kind == ValueKind::Quaternion ? RotationOf(value) : value;
    }
    const float place = time * bakedPerSecond_;
    const auto index = static_cast<std::size_t>(place);
    // Holds the last sample past the end. It also serves a single key, where the rate is 0 and the
    // only sample is the answer at all times.
    if (index + 1 >= baked_.size()) return baked_.back();
    // A plain mix of the components, which is not brought back to unit length here.
    return baked_[index] + (baked_[index + 1] - baked_[index]) * (place - static_cast<float>(index));
}

Vector4 AnimationTrack::Interpolate(float time) const {
    // These two exits leave a time strictly between the first and last key, so there are two keys
    // at least and the search below stops inside the array.
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const Key* to = keys_.data() + 1;
    while (to->time <= time) ++to;
    const Key* from = to - 1;
    if (ease_ == AnimationEase::step) return from->value;

    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    const Vector4 change = to->value - from->value;
    if (ease_ == AnimationEase::linear) return from->value + change * t;
    const float rest = 1.0f - t;
    // A cubic Hermite curve; `span` turns slopes per second into slopes per segment. With flat
    // slopes, a change of 10 at t = 0.25 gives 10 * 0.0625 * 2.5 = 1.5625.
    return from->value + change * (t * t * (3.0f - 2.0f * t)) +
           (from->slope * rest - to->slope * t) * (span * t * rest);
}

}  // namespace engine
