/*
 * Turns the nodes of a loaded clip into tracks and timed events. The order of the steps matters:
 * tracks copied from another clip come first, then the clip's own, then the events, and then the
 * length if none is set. Tracks mirrored within the clip come last, because they need both the
 * finished tracks and the final length. Bad content is reported through the node that holds it.
 */
#include "engine/animation/animation_clip.h"

namespace engine {
namespace {

/// A bare value or a map of times is the short way to write a rotation track.
bool IsBareRotation(const Node& node) {
    // A numeric first key, as in `0.5`, marks a map of times. A bare map therefore cannot begin
    // with `ease`, which would be taken for a property. An empty map gives no tracks.
    return !node.IsMap() || (!node.Entries().empty() && ParseFloat(node.Entries().front().key));
}

bool IsMirror(const Node& node) {
    return node.IsMap() && node.Find("mirror");
}

// Only the start of the name counts: `LeftArm` gives `RightArm`, and a name that starts with
// neither side comes back unchanged.
std::string OtherSide(const std::string& object) {
    const std::string left = "Left", right = "Right";
    if (object.starts_with(left)) return right + object.substr(left.size());
    return object.starts_with(right) ? left + object.substr(right.size()) : object;
}

}  // namespace

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("relative", &AnimationClip::relative)
        .Field("ease", &AnimationClip::ease_)
        .Field("mirror", &AnimationClip::mirror_)
        .Field("tracks", &AnimationClip::trackNodes_)
        .Field("events", &AnimationClip::eventNodes_);
}

void AnimationClip::OnLoaded() {
    if (mirror_) MirrorWholeClip();
    for (const auto& [object, properties] : trackNodes_.Entries()) {
        if (!IsMirror(properties)) ReadTracks(object, properties);
    }
    for (const auto& [key, calls] : eventNodes_.Entries()) {
        const std::optional<float> time = ParseFloat(key);
        if (!time) calls.Fail("'" + key + "' is not a time in seconds");
        if (!calls.IsSequence()) {
            ReadEvent(*time, calls);
            continue;
        }
        for (const Node& call : calls.Items()) ReadEvent(*time, call);
    }
    // Events at the same time keep their written order. The length below relies on the last event
    // being the latest.
    std::ranges::stable_sort(events_, {}, &AnimationEvent::time);

    // If everything sits at time 0 the length stays 0, so whoever divides by it must test it
    // first.
    if (length <= 0.0f) {
        for (const AnimationTrack& track : tracks_) length = std::max(length, track.EndTime());
        if (!events_.empty()) length = std::max(length, events_.back().time);
    }
    for (const auto& [object, properties] : trackNodes_.Entries()) {
        if (IsMirror(properties)) ReadMirror(object, properties);
    }
}

void AnimationClip::ReadTracks(const std::string& object, const Node& properties) {
    if (IsBareRotation(properties)) {
        // Needs no null test, since `Find` knows "rotation" for whatever object.
        tracks_.emplace_back(*AnimationTarget::Find(object, "rotation"), properties, ease_, loop);
        return;
    }
    for (const auto& [property, keys] : properties.Entries()) {
        const AnimationTarget* target = AnimationTarget::Find(object, property);
        if (!target) keys.Fail("'" + property + "' cannot be animated");
        tracks_.emplace_back(*target, keys, ease_, loop);
    }
}

void AnimationClip::ReadMirror(const std::string& object, const Node& mirror) {
    mirror.AllowOnly({"mirror", "shift"});
    const Node* shift = mirror.Find("shift");
    // `shift` is a fraction of the clip: 0.5 in a clip of 2 seconds delays the copy by 1 second.
    const float delay = shift ? shift->AsFloat() * length : 0.0f;
    // The loop appends to the list it reads. The fixed count keeps new copies from being mirrored
    // in turn, and shows at the end whether there were any.
    const std::size_t count = tracks_.size();
    for (const char* property : {"position", "rotation", "scale"}) {
        const AnimationTarget* source = AnimationTarget::Find(mirror["mirror"].AsString(), property);
        for (std::size_t index = 0; index < count; ++index) {
            if (&tracks_[index].Target() != source) continue;
            tracks_.push_back(tracks_[index].Mirrored(*AnimationTarget::Find(object, property), delay, length));
        }
    }
    if (tracks_.size() == count) mirror.Fail("there is no track of that object to mirror");
}

void AnimationClip::MirrorWholeClip() {
    // Overwrites what these fields held, so the source clip decides them. The length must be set
    // before the tracks below use it.
    length = mirror_->length;
    loop = mirror_->loop;
    relative = mirror_->relative;
    for (const AnimationTrack& track : mirror_->Tracks()) {
        const std::string& object = track.Target().object;
        for (const char* property : {"position", "rotation", "scale"}) {
            // Tracks of other properties, such as `active` or a component's field, match none of
            // the three and are not copied.
            if (&track.Target() != AnimationTarget::Find(object, property)) continue;
            tracks_.push_back(track.Mirrored(*AnimationTarget::Find(OtherSide(object), property),
                                             loop ? length * 0.5f : 0.0f, length));
        }
    }
}

void AnimationClip::ReadEvent(float time, const Node& call) {
    const std::string& text = call.AsString();
    const std::size_t open = text.find('(');
    AnimationEvent event{time, text.substr(0, open), {}};
    if (open != std::string::npos) {
        if (text.back() != ')') call.Fail("expected Action or Action(argument)");
        // For `Jump(2)`, `open` is 4 and the size 7, so one character from index 5 is taken: `2`.
        // `Jump()` gives an empty scalar.
        event.argument = Node::Scalar(text.substr(open + 1, text.size() - open - 2), false).At(call.Where());
    }
    const auto offers = [&](const TypeInfo* type) { return type->FindAction(event.action) != nullptr; };
    // Checks only that some component type has the action. Whether one is in reach of the animated
    // object shows when the event is sent.
    if (std::ranges::none_of(TypeInfo::All(), offers)) call.Fail("no component has the action '" + event.action + "'");
    events_.push_back(std::move(event));
}

REGISTER_ASSET(AnimationClip);

}  // namespace engine
