#pragma once

#include <unordered_map>

#include "engine/animation/animation_clip.h"

namespace engine {

/// Joins clips to the objects below one root and mixes them, layer by layer, over the rest pose: the values that the
/// objects had when a clip first named them.
class PoseMixer {
public:
    /// Which channels a layer may change. Empty: all of them.
    using Mask = std::vector<bool>;

    explicit PoseMixer(Object& root) : root_(root) {}

    /// The clip's number for Add. Tracks whose object or component is absent are skipped, so rigs can share clips.
    int Bind(const AssetRef<AnimationClip>& clip);
    /// Keeps a bone's rotation under the mixer's control even if no clip turns it.
    void BindRotation(const Object& bone);
    /// The channels of the named objects and their descendants. Bind the clips first.
    Mask MaskOf(const std::vector<std::string>& objects) const;

    void Begin();
    /// Adds a clip to the open layer. The weights of a layer add up to at most 1; what is left shows the layers below.
    void Add(int clip, float time, float weight, bool additive = false, const Mask& mask = {});
    void EndLayer(bool additive = false);
    /// Unless `everything`, values that are as they were last written are left alone.
    void Write(bool everything);

private:
    struct Channel {
        Vector4 rest, value, sum, written;
        float weight = 0.0f;
        const AnimationTarget* target = nullptr;
        Ref<Object> object;
        Ref<Component> component;
        void* field = nullptr;
    };
    struct BoundClip {
        AssetRef<AnimationClip> clip;
        /// For each track; -1 where it has no target.
        std::vector<int> channels;
    };

    Ref<Object> FindBelowRoot(const std::string& name) const;
    int ChannelOf(const AnimationTarget& target);
    int AddChannel(const AnimationTarget& target);
    static Vector4 ReadChannel(const Channel& channel);
    static void WriteChannel(const Channel& channel);

    Object& root_;
    std::vector<Channel> channels_;
    std::vector<BoundClip> clips_;
    std::unordered_map<const AnimationTarget*, int> channelOfTarget_;
};

}  // namespace engine
