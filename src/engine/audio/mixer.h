#pragma once

#include <future>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/sound_card.h"
#include "engine/audio/synth/sound_recipe.h"

namespace engine::audio {

/// Where and how loudly something sounds.
struct Emission {
    glm::vec3 position{0.0f};
    float volume = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;
    /// How much of its direction is heard.
    float focus = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 1.0f;
};

/// Where the player hears from.
struct Ears {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float volume = 1.0f;
    bool paused = false;
};

/// One playing of a sound. Whoever started it may change it until it is over.
struct Voice {
    std::shared_ptr<const SoundRecipe> recipe;
    float length = 0.0f;
    Emission emission;
    float gain = 1.0f;
    float time = 0.0f;
    bool loop = false;
    bool paused = false;
    /// Silences it at once.
    bool stopped = false;

    bool IsOver() const { return stopped || time >= length; }
};

/// How loud an emission is at `listener`: full within its minimum distance, silent from its maximum on.
float Loudness(const Emission& emission, glm::vec3 listener);

/// Keeps the time of every voice and, when there is a sound card, gives its channels to the loudest ones.
/// Playing state never depends on the card, so the game behaves the same without one.
class Mixer {
public:
    explicit Mixer(std::unique_ptr<SoundCard> card = nullptr) : card_(std::move(card)) {}
    ~Mixer();

    void Add(std::shared_ptr<Voice> voice);
    void Update(float seconds, const Ears& ears);

    SoundCard* Card() const { return card_.get(); }

private:
    struct Track {
        std::shared_ptr<Voice> voice;
        SoundCard::Channel channel = SoundCard::NoChannel;
        ChannelMix mix;
        /// A voice that was started in this frame has not played through any of it.
        bool fresh = true;
        /// The card got through the sound before the clock did.
        bool playedOut = false;
    };
    struct Samples {
        std::future<std::vector<float>> pending;
        std::optional<SoundCard::Buffer> buffer;
    };

    void Advance(Track& track, float seconds, const Ears& ears);
    void AssignChannels();
    void Release(Track& track);
    std::optional<SoundCard::Buffer> BufferFor(const Voice& voice);

    std::unique_ptr<SoundCard> card_;
    std::vector<Track> tracks_;
    std::unordered_map<std::shared_ptr<const SoundRecipe>, Samples> samples_;
};

}  // namespace engine::audio
