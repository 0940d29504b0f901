#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <vector>

namespace engine::audio {

/// How a channel sounds right now.
struct ChannelMix {
    float gain = 1.0f;
    float pitch = 1.0f;
    /// Towards the sound in the listener's space (x right, z ahead); zero is inside his head.
    glm::vec3 direction{0.0f};
    bool loop = false;
    bool paused = false;
};

/// The sound device: a fixed set of channels that play uploaded samples. Used by the mixer only.
class SoundCard {
public:
    using Buffer = unsigned;
    using Channel = unsigned;
    static constexpr Channel NoChannel = 0;

    /// The default device, or none when there is no usable one.
    static std::unique_ptr<SoundCard> Open();
    /// A device that plays into `Capture` instead of a loudspeaker.
    static std::unique_ptr<SoundCard> OpenLoopback();

    virtual ~SoundCard() = default;

    virtual Buffer Upload(std::span<const float> samples) = 0;
    /// The buffer must not be playing.
    virtual void Free(Buffer buffer) = 0;

    virtual bool HasFreeChannel() const = 0;
    /// Plays the buffer from `offset` seconds on a free channel.
    virtual Channel Start(Buffer buffer, float offset, const ChannelMix& mix) = 0;
    virtual void Adjust(Channel channel, const ChannelMix& mix) = 0;
    virtual bool HasEnded(Channel channel) const = 0;
    /// Silences the channel and makes it free again.
    virtual void Release(Channel channel) = 0;

    /// The next frames of a loopback device, left and right in turn.
    virtual std::vector<float> Capture(int frames) = 0;
};

}  // namespace engine::audio
