#pragma once

#include <string>
#include <vector>

#include "engine/assets/type.h"

namespace engine {

/// One animatable value below an animated object. Equal targets are one shared record, so they compare by address.
struct AnimationTarget {
    enum class Property { Position, Rotation, Scale, Active, Enabled, Field };

    /// A path or a descendant's name; "." is the animated object.
    std::string object;
    Property property = Property::Rotation;
    const TypeInfo* component = nullptr;
    const FieldInfo* field = nullptr;
    ValueKind kind = ValueKind::Quaternion;

    /// `property` is "position", "rotation", "scale", "active" or "Component.field". Null when it is none of these.
    static const AnimationTarget* Find(const std::string& object, const std::string& property);
};

NAMED_ENUM(AnimationEase, smooth, linear, step);

/// The keys of one value over time. Every kind of value is held in a Vector4; a rotation as a quaternion's x, y, z, w.
class AnimationTrack {
public:
    /// `keys` is a map from seconds to values, or one constant value.
    AnimationTrack(const AnimationTarget& target, const Node& keys, AnimationEase ease, bool loop);
    /// The same motion on the other side of a body, `delay` seconds later in a cycle of `length`.
    AnimationTrack Mirrored(const AnimationTarget& target, float delay, float length) const;

    const AnimationTarget& Target() const { return *target_; }
    float EndTime() const { return keys_.back().time; }
    Vector4 Sample(float time) const;

private:
    struct Key {
        float time;
        Vector4 value, slope;
    };

    void FindSlopes(bool loop);
    void BakeRotations();
    Vector4 Interpolate(float time) const;

    const AnimationTarget* target_;
    AnimationEase ease_;
    std::vector<Key> keys_;
    /// Rotations are keyed as angles, so that a full turn takes two keys, and played from evenly spaced quaternions.
    std::vector<Vector4> baked_;
    float bakedPerSecond_ = 0.0f;
    float delay_ = 0.0f, cycle_ = 0.0f;
};

/// Calls an action of a component on the animated object, or above it, when a clip passes `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::string action;
    Node argument;
};

/// Keyed poses and component fields with timed events. docs/animation.md gives the format.
class AnimationClip : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);
    void OnLoaded() override;

    /// Seconds. Where content gives none, the time of the last key or event.
    float length = 0.0f;
    bool loop = false;
    /// Positions and rotations are offsets from the rest pose, and scales are factors.
    bool relative = false;

    const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }

private:
    void ReadTracks(const std::string& object, const Node& properties);
    void ReadMirror(const std::string& object, const Node& mirror);
    void MirrorWholeClip();
    void ReadEvent(float time, const Node& call);

    AnimationEase ease_ = AnimationEase::smooth;
    /// A clip to copy with left and right exchanged; a looping one runs half a cycle later.
    AssetRef<AnimationClip> mirror_;
    Node trackNodes_, eventNodes_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
