/*
 * Advances every voice by the clock, works out how each one sounds at the ears, and then hands the
 * sound card's channels to the loudest. Sample buffers are synthesised in the background, once per
 * recipe, and kept until the mixer is destroyed. Channels and buffers are touched only when there
 * is a card; voice times move on either way.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/audio/synth/synthesizer.h"

namespace engine::audio {
namespace {

constexpr float Inaudible = 0.002f;
constexpr float LowestPitch = 0.01f;
constexpr float Nearest = 0.01f;
/// Sounds up to this long are waited for, since they must be on time; longer ones join in once they are ready.
constexpr float LongestWaitedFor = 6.0f;
/// Room for several full-scale sounds at once.
constexpr float Headroom = 0.7f;

ChannelMix MixOf(const Voice& voice, const Ears& ears) {
    const Emission& emission = voice.emission;
    ChannelMix mix;
    // The clamp comes before the master volume and headroom, so a voice with a large gain still
    // ends at 0.7 at most when the master is 1.
    mix.gain = std::clamp(voice.gain * Loudness(emission, ears.position), 0.0f, 1.0f) * ears.volume * Headroom;
    // A pitch of zero or below would stop or reverse the voice's time, and it would never be over.
    mix.pitch = std::max(emission.pitch, LowestPitch);
    mix.loop = voice.loop;
    mix.paused = voice.paused || ears.paused;

    const glm::vec3 offset = glm::inverse(ears.rotation) * (emission.position - ears.position);
    const float distance = glm::length(offset);
    if (emission.spatialBlend > 0.0f && distance > Nearest) {
        // What sounds from within a metre, such as the player's own steps, drifts to the middle.
        const float sideways = emission.spatialBlend * emission.focus * std::min(distance, 1.0f);
        // Straight ahead is the neutral direction; the less blend and focus there is, the closer
        // the sound stays to it.
        mix.direction = glm::mix(glm::vec3(0.0f, 0.0f, 1.0f), offset / distance, sideways);
    }
    return mix;
}

}  // namespace

float Loudness(const Emission& emission, glm::vec3 listener) {
    const float distance = glm::distance(emission.position, listener);
    float carried = 1.0f;
    if (distance > emission.minDistance) {
        // The lower bound avoids a division by zero when both distances are equal.
        const float range = std::max(emission.maxDistance - emission.minDistance, Nearest);
        const float share = std::min((distance - emission.minDistance) / range, 1.0f);
        // The inverse falloff is faded so that it reaches zero at the maximum. With distances 3
        // and 80, a listener at 41.5 has a share of 0.5 and hears 3 / 41.5 * 0.75, about 0.054.
        carried = emission.minDistance / distance * (1.0f - share * share);
    }
    return emission.volume * std::lerp(1.0f, carried, std::clamp(emission.spatialBlend, 0.0f, 1.0f));
}

Mixer::~Mixer() {
    // Channels go first, since they may still be playing from the buffers freed below.
    for (Track& track : tracks_) Release(track);
    for (const auto& [recipe, samples] : samples_) {
        if (samples.buffer) card_->Free(*samples.buffer);
    }
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
    tracks_.emplace_back().voice = std::move(voice);
}

void Mixer::Update(float seconds, const Ears& ears) {
    for (Track& track : tracks_) Advance(track, seconds, ears);
    // The card runs a little behind the clock, so a finished voice keeps its channel until it has played out.
    std::erase_if(tracks_,
                  [](const Track& track) { return track.voice->IsOver() && track.channel == SoundCard::NoChannel; });
    if (card_) AssignChannels();
}

void Mixer::Advance(Track& track, float seconds, const Ears& ears) {
    Voice& voice = *track.voice;
    track.mix = MixOf(voice, ears);
    // The exchange stands first so that the mark is cleared even in a paused frame.
    if (!std::exchange(track.fresh, false) && !track.mix.paused) voice.time += seconds * track.mix.pitch;
    // Wrapping keeps a looping voice below its length, so only the stop flag ends it: 2.1 seconds
    // into a 2-second loop becomes 0.1.
    if (voice.loop && voice.length > 0.0f) voice.time = std::fmod(voice.time, voice.length);
    if (track.channel == SoundCard::NoChannel) return;
    track.playedOut = card_->HasEnded(track.channel);
    // A voice that merely became too quiet keeps its time and can win a channel again later; one
    // that played out is barred by its mark.
    if (voice.stopped || track.playedOut || track.mix.gain < Inaudible) Release(track);
}

void Mixer::AssignChannels() {
    std::ranges::sort(tracks_, std::greater{}, [](const Track& track) { return track.mix.gain; });
    // Walks from the quiet end towards the current track, taking channels back until one is free.
    // It stops short of the current track, so a louder voice never loses its channel to a quieter
    // one.
    auto quietest = tracks_.end();
    for (auto track = tracks_.begin(); track != tracks_.end(); ++track) {
        if (track->channel != SoundCard::NoChannel) {
            card_->Adjust(track->channel, track->mix);
            continue;
        }
        if (track->playedOut || track->voice->IsOver() || track->mix.gain < Inaudible) continue;
        const auto buffer = BufferFor(*track->voice);
        if (!buffer) continue;
        while (!card_->HasFreeChannel() && quietest > track + 1) Release(*--quietest);
        // Starting at the voice's own time puts a sound that waited for samples or a channel where
        // the clock says it should be.
        track->channel = card_->Start(*buffer, track->voice->time, track->mix);
    }
}

void Mixer::Release(Track& track) {
    if (track.channel != SoundCard::NoChannel) card_->Release(std::exchange(track.channel, SoundCard::NoChannel));
}

std::optional<SoundCard::Buffer> Mixer::BufferFor(const Voice& voice) {
    Samples& samples = samples_[voice.recipe];
    if (!samples.buffer && !samples.pending.valid()) {
        // The task holds its own share of the recipe, so the clip may go away while it runs.
        samples.pending =
            std::async(std::launch::async, [recipe = voice.recipe] { return synth::Synthesize(*recipe); });
    }
    if (!samples.buffer && (voice.length <= LongestWaitedFor ||
                            samples.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        // For a short sound this blocks until synthesis is done. A longer one gets no buffer until
        // a later frame finds it ready.
        samples.buffer = card_->Upload(samples.pending.get());
    }
    return samples.buffer;
}

}  // namespace engine::audio
