/*
 * Blends samples of animation clips into channels, one for each animated property of an object,
 * and writes the results to the scene. Binding a clip resolves its tracks to channel numbers and
 * captures the rest value of each new channel. For each pose, Begin returns the values to rest,
 * Add gathers weighted samples in a channel's sum, EndLayer folds the sum into the value, and
 * Write applies it. Each group of Add calls needs its EndLayer before the next layer starts, or
 * the two layers run together.
 */
#include "engine/animation/pose_mixer.h"

namespace engine {
namespace {

using Property = AnimationTarget::Property;

constexpr Vector4 NoTurn{0, 0, 0, 1};

// A Vector4 holds w last, while the Quaternion constructor takes it first.
Quaternion AsRotation(const Vector4& value) {
    return {value.w, value.x, value.y, value.z};
}

Vector4 AsValue(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// The value that leaves another unchanged in Offset.
Vector4 NoOffset(const AnimationTarget& target) {
    // Scales are multiplied, so 1 changes nothing; other values are added, so 0 does.
    if (target.kind == ValueKind::Quaternion) return NoTurn;
    return Vector4(target.property == Property::Scale ? 1.0f : 0.0f);
}

// A base of 2 with an offset of 1.5 gives a scale of 3 but a position of 3.5. A rotation offset
// stands on the right and so turns about the base's own axes.
Vector4 Offset(const AnimationTarget& target, const Vector4& base, const Vector4& offset) {
    if (target.kind == ValueKind::Quaternion) return AsValue(AsRotation(base) * AsRotation(offset));
    return target.property == Property::Scale ? base * offset : base + offset;
}

// Relies on the order of the enum: a property placed before Scale counts as part of the pose.
bool IsPose(const AnimationTarget& target) {
    return target.property <= Property::Scale;
}

/// A quaternion and its negation are one rotation; only those on the same side can be averaged.
void Accumulate(const AnimationTarget& target, Vector4& sum, const Vector4& value, float weight) {
    // Against an empty sum the product is 0, so the first sample keeps its sign and sets the side
    // for the rest.
    if (target.kind == ValueKind::Quaternion && glm::dot(sum, value) < 0.0f) weight = -weight;
    sum += value * weight;
}

// Every kind is widened to a Vector4, with unused parts 0, so that one set of arithmetic blends
// them all. Ints pass through float and are exact only up to 16777216.
Vector4 ReadField(ValueKind kind, const void* field) {
    switch (kind) {
        case ValueKind::Bool:
            return {*static_cast<const bool*>(field) ? 1.0f : 0.0f, 0, 0, 0};
        case ValueKind::Int:
            return {static_cast<float>(*static_cast<const int*>(field)), 0, 0, 0};
        case ValueKind::Vector2:
            return {*static_cast<const Vector2*>(field), 0, 0};
        case ValueKind::Vector3:
            return {*static_cast<const Vector3*>(field), 0};
        case ValueKind::Vector4:
            return *static_cast<const Vector4*>(field);
        case ValueKind::Quaternion:
            return AsValue(*static_cast<const Quaternion*>(field));
        case ValueKind::Color: {
            const auto& color = *static_cast<const Color*>(field);
            return {color.r, color.g, color.b, color.a};
        }
        // A kind without a case of its own is taken for a float here and in WriteField, so its
        // field must be one.
        default:
            return {*static_cast<const float*>(field), 0, 0, 0};
    }
}

void WriteField(ValueKind kind, void* field, const Vector4& value) {
    switch (kind) {
        // Blending leaves fractions: 0.6 becomes true, and an even mix of 0.5 becomes false.
        case ValueKind::Bool:
            *static_cast<bool*>(field) = value.x > 0.5f;
            break;
        case ValueKind::Int:
            *static_cast<int*>(field) = RoundToInt(value.x);
            break;
        case ValueKind::Vector2:
            *static_cast<Vector2*>(field) = Vector2(value);
            break;
        case ValueKind::Vector3:
            *static_cast<Vector3*>(field) = Vector3(value);
            break;
        case ValueKind::Vector4:
            *static_cast<Vector4*>(field) = value;
            break;
        case ValueKind::Quaternion:
            *static_cast<Quaternion*>(field) = AsRotation(value);
            break;
        case ValueKind::Color:
            *static_cast<Color*>(field) = {value.x, value.y, value.z, value.w};
            break;
        default:
            *static_cast<float*>(field) = value.x;
    }
}

}  // namespace

int PoseMixer::Bind(const AssetRef<AnimationClip>& clip) {
    // Binding a clip again gives its first number. Numbers stay valid because clips_ only grows.
    const auto known = std::ranges::find(clips_, clip, &BoundClip::clip);
    if (known != clips_.end()) return static_cast<int>(known - clips_.begin());
    BoundClip& bound = clips_.emplace_back(clip);
    // Absent tracks get their -1 too, because Add walks tracks and channels by the same index.
    for (const AnimationTrack& track : clip->Tracks()) bound.channels.push_back(ChannelOf(track.Target()));
    return static_cast<int>(clips_.size()) - 1;
}

void PoseMixer::BindRotation(const Object& bone) {
    // Making the channel is enough, so its number is dropped. Write(true) then puts the bone back
    // to rest when no clip turns it.
    ChannelOf(*AnimationTarget::Find(bone.Name(), "rotation"));
}

PoseMixer::Mask PoseMixer::MaskOf(const std::vector<std::string>& objects) const {
    // No names give an empty mask, which lets everything through. Names that are not found leave
    // their entries false, so a mask of only such names blocks every channel.
    Mask mask(objects.empty() ? 0 : channels_.size(), false);
    for (const std::string& name : objects) {
        const Ref<Object> top = FindBelowRoot(name);
        for (std::size_t index = 0; top && index < channels_.size(); ++index) {
            if (channels_[index].object && channels_[index].object->IsChildOf(*top)) mask[index] = true;
        }
    }
    return mask;
}

Ref<Object> PoseMixer::FindBelowRoot(const std::string& name) const {
    if (name == ".") return root_;
    // A path straight from the root wins. Otherwise the first part may lie at any depth:
    // "Hand/Grip" finds Hand anywhere below the root, then Grip from there.
    if (const Ref<Object> child = root_.Find(name)) return child;
    const std::size_t slash = name.find('/');
    const Ref<Object> first = root_.FindDescendant(name.substr(0, slash));
    return first && slash != std::string::npos ? first->Find(name.substr(slash + 1)) : first;
}

int PoseMixer::ChannelOf(const AnimationTarget& target) {
    // Targets are told apart by address, and channels keep that address, so a target must outlive
    // the mixer. A failed lookup is remembered as -1 and not tried again, even if the object
    // appears later.
    const auto [entry, isNew] = channelOfTarget_.try_emplace(&target, -1);
    if (isNew) entry->second = AddChannel(target);
    return entry->second;
}

int PoseMixer::AddChannel(const AnimationTarget& target) {
    Channel channel;
    channel.target = &target;
    channel.object = FindBelowRoot(target.object);
    if (!channel.object) return -1;
    if (target.component) {
        for (const auto& component : channel.object->Components()) {
            // The cast gives null for a component of another type; the first that fits is used.
            void* typed = target.component->cast(component.get());
            if (!typed) continue;
            channel.component = component.get();
            channel.field = target.field ? target.field->In(typed) : nullptr;
            break;
        }
        if (!channel.component) return -1;
    }

    // Two clips may spell one object differently.
    const auto same = std::ranges::find_if(channels_, [&](const Channel& other) {
        return other.object == channel.object && other.target->property == target.property &&
               other.component == channel.component && other.field == channel.field;
    });
    // With a channel each, the one written later would overwrite the other's blend.
    if (same != channels_.end()) return static_cast<int>(same - channels_.begin());

    // The rest pose is whatever the object has at this moment. As `written` starts out equal,
    // Write(false) leaves the property alone until a layer changes it.
    channel.rest = channel.value = channel.written = ReadChannel(channel);
    channels_.push_back(channel);
    return static_cast<int>(channels_.size()) - 1;
}

void PoseMixer::Begin() {
    for (Channel& channel : channels_) channel.value = channel.rest;
}

void PoseMixer::Add(int clip, float time, float weight, bool additive, const Mask& mask) {
    const BoundClip& bound = clips_[clip];
    const std::vector<AnimationTrack>& tracks = bound.clip->Tracks();
    // A relative clip holds offsets from the rest pose. A normal layer averages whole values, so
    // they are applied to the rest first: rest 2 and sample 0.5 give 2.5. An additive layer keeps
    // them as offsets for EndLayer.
    const bool fromRest = bound.clip->relative && !additive;
    for (std::size_t track = 0; track < tracks.size(); ++track) {
        const int index = bound.channels[track];
        if (index < 0 || (!mask.empty() && !mask[index])) continue;
        Channel& channel = channels_[index];
        Vector4 value = tracks[track].Sample(time);
        if (fromRest && IsPose(*channel.target)) value = Offset(*channel.target, channel.rest, value);
        Accumulate(*channel.target, channel.sum, value, weight);
        channel.weight += weight;
    }
}

void PoseMixer::EndLayer(bool additive) {
    for (Channel& channel : channels_) {
        if (channel.weight <= 0.0f) continue;
        const AnimationTarget& target = *channel.target;
        // What is missing from a weight of 1 is filled from below. A sample of 8 at weight 0.25
        // over a value of 4 gives 2 + 3 = 5. In an additive layer the filler is neutral, so an
        // offset of 8 becomes 2 and the result is 6.
        Accumulate(target, channel.sum, additive ? NoOffset(target) : channel.value, 1.0f - channel.weight);
        // A weighted sum of differing unit quaternions is shorter than 1 and would not be a pure
        // rotation.
        if (target.kind == ValueKind::Quaternion) channel.sum = glm::normalize(channel.sum);
        channel.value = additive ? Offset(target, channel.value, channel.sum) : channel.sum;
        channel.sum = Vector4(0.0f);
        channel.weight = 0.0f;
    }
}

void PoseMixer::Write(bool everything) {
    // Activating an object runs hooks, which may bind another clip and so move the channels.
    for (std::size_t index = 0; index < channels_.size(); ++index) {
        Channel& channel = channels_[index];
        // The comparison is with the last value written, not with the object's present state, so a
        // change made elsewhere stands until the blend changes or `everything` is set.
        if (!everything && channel.value == channel.written) continue;
        // Stored before the write, after which the reference may no longer be valid.
        channel.written = channel.value;
        WriteChannel(channel);
    }
}

Vector4 PoseMixer::ReadChannel(const Channel& channel) {
    switch (channel.target->property) {
        case Property::Position:
            return {channel.object->LocalPosition(), 0};
        case Property::Rotation:
            return AsValue(channel.object->LocalRotation());
        case Property::Scale:
            return {channel.object->LocalScale(), 0};
        case Property::Active:
            return {channel.object->ActiveSelf() ? 1.0f : 0.0f, 0, 0, 0};
        case Property::Enabled:
            return {channel.component->Enabled() ? 1.0f : 0.0f, 0, 0, 0};
        default:
            return ReadField(channel.target->kind, channel.field);
    }
}

void PoseMixer::WriteChannel(const Channel& channel) {
    // Both pointers are taken before any setter runs, and the channel is not touched after one,
    // since a hook may move it.
    Object* object = channel.object.Get();
    Component* component = channel.component.Get();
    // The field is a bare pointer into the component, so it may be used only while the component
    // exists.
    if (!object || (channel.target->component && !component)) return;
    switch (channel.target->property) {
        case Property::Position:
            return object->SetLocalPosition(Vector3(channel.value));
        case Property::Rotation:
            return object->SetLocalRotation(AsRotation(channel.value));
        case Property::Scale:
            return object->SetLocalScale(Vector3(channel.value));
        case Property::Active:
            return object->SetActive(channel.value.x > 0.5f);
        case Property::Enabled:
            return component->SetEnabled(channel.value.x > 0.5f);
        case Property::Field:
            WriteField(channel.target->kind, channel.field, channel.value);
            return component->OnFieldsChanged();
    }
}

}  // namespace engine
