/*
 * Renders short recipes to samples and checks them by measuring how strong chosen frequencies are
 * within chosen time windows. Recipes come from YAML text, so reading and rendering are tested
 * together. Further tests look at the buffer as a whole: its size, its peak, its last sample and
 * the join of a loop.
 */
#include "engine/audio/synth/synthesizer.h"

#include <gmock/gmock.h>

#include <numbers>
#include <span>

namespace engine::synth {
namespace {

/// The amplitude of one frequency between two times.
float Strength(const std::vector<float>& samples, float hertz, float from, float to) {
    // The window must lie inside the samples, since subspan does not check its bounds.
    const auto part = std::span(samples).subspan(from * SampleRate, (to - from) * SampleRate);
    double real = 0.0;
    double imaginary = 0.0;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const double angle = 2.0 * std::numbers::pi * hertz * i / SampleRate;
        real += part[i] * std::cos(angle);
        imaginary += part[i] * std::sin(angle);
    }
    // Using both sine and cosine makes the result independent of phase. The factor 2 / size scales
    // it so that a steady sine of amplitude 0.5 measures about 0.5.
    return 2.0 * std::hypot(real, imaginary) / part.size();
}

SoundRecipe Recipe(const std::string& yaml) {
    return Read<SoundRecipe>(ParseYaml(yaml, "recipe"));
}

TEST(Synthesizer, NotesSoundAtTheirPitchAndTime) {
    // With 0.2 s a step, A4 starts at 0, the dash holds it through 0.2 to 0.4, the dot rests until
    // 0.6, and the bar takes no time, so the chord starts at 0.6.
    const auto samples = Synthesize(Recipe("layers: [{notes: A4 - . | C5+E5, every: 0.2, hold: 0.15, decay: 0.02}]"));
    EXPECT_GT(Strength(samples, 440.0f, 0.2f, 0.3f), 0.3f) << "the held note";
    EXPECT_LT(Strength(samples, 440.0f, 0.45f, 0.55f), 0.01f) << "the rest";
    EXPECT_GT(Strength(samples, 523.25f, 0.62f, 0.72f), 0.3f);
    EXPECT_GT(Strength(samples, 659.25f, 0.62f, 0.72f), 0.3f);
    // This pitch lies between the two chord notes, which shows that the measurement can tell
    // neighbours apart.
    EXPECT_LT(Strength(samples, 587.3f, 0.62f, 0.72f), 0.05f);
}

TEST(Synthesizer, ASweptFilterTakesTheOvertonesAway) {
    const auto samples =
        Synthesize(Recipe("layers: [{wave: Saw, pitch: 200, hold: 1, lowpass: [8000, 200], sweep: 0.5}]"));
    // 2000 Hz is the tenth harmonic of the 200 Hz saw. The cutoff starts far above it and has come
    // down to 200 Hz by 0.5 s, well before the second window.
    EXPECT_GT(Strength(samples, 2000.0f, 0.0f, 0.1f), 20.0f * Strength(samples, 2000.0f, 0.8f, 0.9f));
    EXPECT_GT(Strength(samples, 200.0f, 0.8f, 0.9f), 0.2f);
}

TEST(Synthesizer, EveryWaveIsAudibleFiniteAndEndsInSilence) {
    for (const Waveform wave : EnumValues<Waveform>()) {
        SCOPED_TRACE(EnumName(wave));
        // The settings are extreme on purpose: pitch and band edges lie far outside hearing and
        // the resonance is high, where a filter could easily blow up into infinities.
        SoundRecipe recipe = Recipe(R"({volume: 0.5, drive: 2, echo: 0.3, reverb: 0.3, layers: [
            {pitch: [30000, 40], bandpass: [5, 90000], resonance: 30, detune: 9, repeat: 3, jitter: 1}]})");
        recipe.layers[0].wave = wave;
        const auto samples = Synthesize(recipe);
        EXPECT_NEAR(samples.size(), Length(recipe) * SampleRate, 1.0);
        ASSERT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::isfinite(sample); }));
        // The loudest sample must equal the recipe's volume, whatever drive, echo and reverb add
        // on the way.
        EXPECT_NEAR(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.5f, 1e-4f);
        EXPECT_EQ(samples.back(), 0.0f);
    }
}

TEST(Synthesizer, WhatRingsPastALoopsEndWrapsRoundToItsStart) {
    // The layer runs from 0.8 to 1.2 s in a loop of 1 s, so its last 0.2 s must be heard at the
    // start, where the window listens.
    const auto samples = Synthesize(Recipe("{loop: 1, layers: [{start: 0.8, hold: 0.4}]}"));
    ASSERT_EQ(samples.size(), SampleRate);
    EXPECT_GT(Strength(samples, 440.0f, 0.0f, 0.1f), 0.5f);
    EXPECT_NEAR(samples.front(), samples.back(), 0.08f);
}

TEST(Synthesizer, RefusesRecipesThatCannotSound) {
    for (const char* yaml : {"layers: []", "layers: [{notes: H4}]", "layers: [{pitch: [200, 0]}]",
                             "layers: [{hold: 9000}]", "{echo: 1, layers: [{}]}"}) {
        // Asking for the length is enough to be refused, so no samples need to be made for a hold
        // of 9000 s.
        EXPECT_THROW(Length(Recipe(yaml)), std::invalid_argument) << yaml;
    }
}

}  // namespace
}  // namespace engine::synth
