/*
 * Plays uploaded samples through OpenAL on a fixed pool of sources, either on the default device
 * or on a loopback device that renders into memory. All sources are made up front and listed as
 * free; starting a sound takes one off the list, and releasing it puts it back. The OpenAL calls
 * name no context and act on the current one, which the constructor sets.
 */
#include "engine/audio/sound_card.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <array>
#include <cstdlib>

#include "engine/audio/synth/oscillator.h"

namespace engine::audio {
namespace {

constexpr int ChannelCount = 64;

class OpenAlCard final : public SoundCard {
public:
    OpenAlCard(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        // Has to come first, because the distance model and the sources belong to the current
        // context.
        alcMakeContextCurrent(context);
        // The mixer works out the loudness over distance itself; only the direction is left to the library.
        alDistanceModel(AL_NONE);
        alGenSources(ChannelCount, channels_.data());
        // If the sources cannot be made the list stays empty, so Start returns NoChannel instead
        // of using invalid names.
        if (alGetError() == AL_NO_ERROR) free_.assign(channels_.begin(), channels_.end());
    }

    ~OpenAlCard() override {
        // Teardown runs from the inside out: sources need their context, and a device closes only
        // after its contexts are destroyed.
        alDeleteSources(ChannelCount, channels_.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    Buffer Upload(std::span<const float> samples) override {
        Buffer buffer = 0;
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the span need only live for this call.
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     synth::SampleRate);
        return buffer;
    }

    void Free(Buffer buffer) override { alDeleteBuffers(1, &buffer); }

    bool HasFreeChannel() const override { return !free_.empty(); }

    Channel Start(Buffer buffer, float offset, const ChannelMix& mix) override {
        if (free_.empty()) return NoChannel;
        const Channel channel = free_.back();
        free_.pop_back();
        alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
        // The source is not playing yet, so the offset takes effect when Adjust first plays it, at
        // once or after a pause.
        alSourcef(channel, AL_SEC_OFFSET, offset);
        Adjust(channel, mix);
        return channel;
    }

    void Adjust(Channel channel, const ChannelMix& mix) override {
        alSourcef(channel, AL_GAIN, mix.gain);
        alSourcef(channel, AL_PITCH, mix.pitch);
        // OpenAL looks along negative z, so a sound ahead at (0, 0, 1) becomes (0, 0, -1).
        alSource3f(channel, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
        alSourcei(channel, AL_LOOPING, mix.loop);
        const ALint state = State(channel);
        if (mix.paused && state == AL_PLAYING) alSourcePause(channel);
        // AL_STOPPED is left out on purpose: a sound that has run out must not restart, and
        // HasEnded stays true until Release.
        if (!mix.paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(channel);
    }

    bool HasEnded(Channel channel) const override { return State(channel) == AL_STOPPED; }

    // Rewinding returns the source to AL_INITIAL, which Adjust needs for the next start, and lets
    // the buffer be detached; an attached buffer cannot be deleted. Release a channel once per
    // Start, or two sounds would share it.
    void Release(Channel channel) override {
        alSourceRewind(channel);
        alSourcei(channel, AL_BUFFER, 0);
        free_.push_back(channel);
    }

    std::vector<float> Capture(int frames) override {
        std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
        alcRenderSamplesSOFT(device_, samples.data(), frames);
        return samples;
    }

private:
    static ALint State(Channel channel) {
        ALint state = AL_STOPPED;
        alGetSourcei(channel, AL_SOURCE_STATE, &state);
        return state;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<Channel, ChannelCount> channels_{};
    std::vector<Channel> free_;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// The sound libraries print each failed attempt to open a device on the terminal. A computer without a sound card is
/// not a fault, and the game says so in one warning; anyone who wants the libraries' own account can set
/// ALSOFT_LOGLEVEL.
void QuietSoundLibraries() {
    // The last argument keeps a value that the user has already set.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Loaded now and kept, so that the handler is still in place when the OpenAL library loads it too.
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    if (auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&IgnoreAlsaError);
    }
}

// Takes over the device: the card closes it later, or it is closed here when no context can be
// made.
std::unique_ptr<SoundCard> Connect(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes))
        return std::make_unique<OpenAlCard>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open() {
    QuietSoundLibraries();
    return Connect(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<SoundCard> SoundCard::OpenLoopback() {
    // Must agree with Capture, which makes room for two floats per frame.
    constexpr ALCint Format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 synth::SampleRate,
                                 0};
    return Connect(alcLoopbackOpenDeviceSOFT(nullptr), Format);
}

}  // namespace engine::audio
