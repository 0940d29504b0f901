/*
 * Renders a recipe into mono samples. It first validates the recipe and measures how long it
 * rings, then adds a voice for each scheduled strike into one buffer, applies the effects to the
 * mix, folds the tail into the loop and scales the peak. Measuring and rendering schedule each
 * layer with the same seed, so they see the same strikes. Every random choice derives from the
 * recipe's seed, which makes the result repeatable.
 */
#include "engine/audio/synth/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>

#include "engine/audio/synth/effects.h"
#include "engine/audio/synth/score.h"

namespace engine::synth {
namespace {

constexpr float LongestSound = 120.0f;
constexpr float StrongestEcho = 0.9f;
constexpr float InaudibleEcho = 0.02f;
/// A reverberation is masked well before it has fully died away.
constexpr float AudibleReverbShare = 0.75f;
constexpr float RumbleCutoff = 18.0f;
constexpr float ClosingFade = 0.005f;
/// Glides, filters and modulation are updated once for this many samples.
constexpr std::size_t ControlBlock = 16;

std::size_t Samples(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * SampleRate));
}

// Each strike uses up three seeds, so the gap of 1009 keeps neighbouring layers apart for over 300
// strikes.
unsigned LayerSeed(const SoundRecipe& recipe, std::size_t layer) {
    return recipe.seed * 7919u + static_cast<unsigned>(layer) * 1009u;
}

/// Glides evenly in pitch rather than in hertz.
float Glide(const Sweep& sweep, float progress) {
    if (sweep.size() == 1 || progress >= 1.0f) return sweep.back();
    // Interpolates by ratio: halfway from 880 to 220 is 440, not 550. The sweep must not be empty
    // and its values must be positive.
    const float position = progress * static_cast<float>(sweep.size() - 1);
    const auto index = std::min(static_cast<std::size_t>(position), sweep.size() - 2);
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], position - static_cast<float>(index));
}

// Rises linearly, holds at 1 and then falls exponentially. An attack or decay of 0 returns before
// its division is reached.
float Envelope(const SoundLayer& layer, float hold, float time) {
    constexpr float Steepness = 4.5f;
    if (time < layer.attack) return time / layer.attack;
    const float decayed = time - layer.attack - hold;
    if (decayed <= 0.0f) return 1.0f;
    if (decayed >= layer.decay) return 0.0f;
    const float end = std::exp(-Steepness);
    // The exponential alone would end at about 0.011, so it is shifted and stretched to reach
    // exactly 0 without a click. Halfway through the decay the level is about 0.095.
    return (std::exp(-Steepness * decayed / layer.decay) - end) / (1.0f - end);
}

/// The oscillators and filters of one strike.
class Voice {
public:
    // Keeps references to the layer and the strike, and pointers to the layer's sweeps, so both
    // must outlive the voice.
    Voice(const SoundLayer& layer, const Strike& strike, unsigned seed) : layer_(layer), strike_(strike) {
        const float spread = std::exp2(layer.detune / 1200.0f);
        const std::vector<float> ratios =
            layer.detune > 0.0f ? std::vector{1.0f, spread, 1.0f / spread} : std::vector{1.0f};
        for (const float ratio : ratios) {
            // Different starting phases, 0, 0.37 and 0.74, keep the unison oscillators from
            // starting in step as one loud peak.
            const float phase = 0.37f * static_cast<float>(unison_.size());
            const float frequency = layer.pitch.front() * strike.pitchScale * ratio;
            unison_.push_back({Oscillator(layer.wave, frequency, seed++, phase), ratio});
        }
        // The filters run in series in this order, and an empty sweep adds none.
        if (!layer.highpass.empty()) filters_.push_back({Filter(Filter::Pass::High), &layer.highpass});
        if (!layer.bandpass.empty()) filters_.push_back({Filter(Filter::Pass::Band), &layer.bandpass});
        if (!layer.lowpass.empty()) filters_.push_back({Filter(Filter::Pass::Low), &layer.lowpass});
    }

    void AddTo(std::span<float> output) {
        for (std::size_t i = 0; i < output.size(); ++i) {
            const float time = static_cast<float>(i) / SampleRate;
            // True for the first sample, so frequency, level and filters are set before they are
            // used.
            if (i % ControlBlock == 0) Modulate(time);
            float sample = 0.0f;
            for (auto& [oscillator, ratio] : unison_) sample += oscillator.Next(frequency_ * ratio);
            for (auto& stage : filters_) sample = stage.filter.Process(sample);
            // The envelope comes before the clipping, so a driven sound gets cleaner as it fades.
            // The level comes after it, so gain changes the loudness and not the tone.
            output[i] += Saturate(sample * Envelope(layer_, strike_.hold, time), layer_.drive) * level_;
        }
    }

private:
    struct Unison {
        Oscillator oscillator;
        float ratio;
    };
    struct Stage {
        Filter filter;
        const Sweep* cutoff;
    };

    void Modulate(float time) {
        // With a `sweep` shorter than the strike, progress passes 1 and Glide stays on the last
        // value.
        const float progress = time / (layer_.sweep > 0.0f ? layer_.sweep : Duration(layer_, strike_));
        const float wobble = std::sin(2.0f * std::numbers::pi_v<float> * layer_.rate * time);
        frequency_ = Glide(layer_.pitch, progress) * strike_.pitchScale * std::exp2(wobble * layer_.vibrato / 12.0f);
        // The bracket runs from 0 to 1, so tremolo only lowers the level: at 0.4 it moves between
        // 1 and 0.6 of the gain.
        level_ = strike_.gain * (1.0f - layer_.tremolo * (0.5f + 0.5f * wobble));
        // Detuned oscillators add up in power rather than in amplitude, so the square root keeps
        // three about as loud as one.
        level_ /= std::sqrt(static_cast<float>(unison_.size()));
        for (auto& [filter, cutoff] : filters_) filter.Tune(Glide(*cutoff, progress), layer_.resonance);
    }

    const SoundLayer& layer_;
    const Strike& strike_;
    std::vector<Unison> unison_;
    std::vector<Stage> filters_;
    float frequency_ = 0.0f;
    float level_ = 0.0f;
};

// Runs before any rendering, because Glide divides by these frequencies and the echo count grows
// without limit as `echo` nears 1.
void Validate(const SoundRecipe& recipe) {
    if (recipe.layers.empty()) throw std::invalid_argument("a sound needs at least one layer");
    if (recipe.echo > StrongestEcho) throw std::invalid_argument("an echo above 0.9 never dies away");
    for (const SoundLayer& layer : recipe.layers) {
        for (const Sweep* sweep : {&layer.pitch, &layer.lowpass, &layer.highpass, &layer.bandpass}) {
            if (std::ranges::any_of(*sweep, [](float hertz) { return hertz <= 0.0f; })) {
                throw std::invalid_argument("a frequency must be positive");
            }
        }
    }
}

/// Seconds until everything has rung out.
float RingingLength(const SoundRecipe& recipe) {
    Validate(recipe);
    float end = 0.0f;
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        for (const Strike& strike : Schedule(recipe.layers[i], LayerSeed(recipe, i))) {
            end = std::max(end, strike.start + Duration(recipe.layers[i], strike));
        }
    }
    // Counts the repeats until they drop to InaudibleEcho: at 0.5 that is 5.64, rounded up to 6.
    const float echoes = recipe.echo > 0.0f ? std::ceil(std::log(InaudibleEcho) / std::log(recipe.echo)) : 0.0f;
    // Echo and reverberation ring at the same time, so the longer one counts and not their sum.
    end += std::max(echoes * recipe.echoDelay, recipe.reverb > 0.0f ? recipe.reverbTime * AudibleReverbShare : 0.0f);
    if (std::max(end, recipe.loop) > LongestSound) throw std::invalid_argument("a sound lasts two minutes at most");
    return end;
}

void ApplyEffects(const SoundRecipe& recipe, std::span<float> samples) {
    // Brings the mix to a known peak, so that `drive` bites equally however many layers were added
    // up.
    Normalize(samples, 1.0f);
    Filter rumble(Filter::Pass::High);
    rumble.Tune(RumbleCutoff, SoundLayer{}.resonance);
    // The high-pass follows the clipping, so it also removes any constant offset that clipping
    // leaves.
    for (float& sample : samples) sample = rumble.Process(Saturate(sample, recipe.drive));
    if (recipe.echo > 0.0f) AddEcho(samples, recipe.echoDelay, recipe.echo);
    if (recipe.reverb > 0.0f) AddReverb(samples, recipe.reverbTime, recipe.reverb);

    const std::size_t fade = std::min(Samples(ClosingFade), samples.size());
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end: the very last sample becomes 0 and earlier ones keep more, so
        // a tail cut short does not click.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace

// Measures even when `loop` decides the answer, so an invalid recipe throws here too.
float Length(const SoundRecipe& recipe) {
    const float ringing = RingingLength(recipe);
    return recipe.loop > 0.0f ? recipe.loop : ringing;
}

std::vector<float> Synthesize(const SoundRecipe& recipe) {
    std::vector<float> samples(Samples(RingingLength(recipe)));
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        const SoundLayer& layer = recipe.layers[i];
        unsigned seed = LayerSeed(recipe, i);
        for (const Strike& strike : Schedule(layer, seed)) {
            const std::size_t first = std::min(Samples(strike.start), samples.size());
            // Start and duration are rounded separately and can overshoot the buffer by a sample,
            // so both are clamped.
            const std::size_t count = std::min(Samples(Duration(layer, strike)), samples.size() - first);
            Voice(layer, strike, seed += 3).AddTo(std::span(samples).subspan(first, count));
        }
    }
    ApplyEffects(recipe, samples);

    if (const std::size_t loop = Samples(recipe.loop); loop > 0) {
        // With 3 seconds of sound and a loop of 2, the last second is added onto the first. A
        // sound shorter than the loop is padded with silence by the resize.
        for (std::size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
        samples.resize(loop);
    }
    // Has to come last, since folding the tail can raise the peak. The cap of 1 keeps the samples
    // within full scale.
    Normalize(samples, std::min(recipe.volume, 1.0f));
    return samples;
}

}  // namespace engine::synth
