/*
 * Turns a layer's line of notes into a list of timed strikes. The text is read once into a phrase,
 * which is then laid down once per repeat with fading and random variation. The variation comes
 * only from the seed, so the same layer and seed give the same list; the synthesizer depends on
 * this when it schedules once to measure and again to play.
 */
#include "engine/audio/synth/score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/audio/synth/noise.h"

namespace engine::synth {
namespace {

constexpr float ConcertPitch = 440.0f;
constexpr int ConcertSemitone = 4 * 12 + 9;
constexpr float GhostGain = 0.45f;
constexpr float JitterOctaves = 0.4f;
constexpr float JitterShare = 0.5f;

/// One pass through a layer's notes.
struct Phrase {
    std::vector<Strike> strikes;
    int steps = 0;
};

// "x" is a plain strike, "o" a quiet one, and anything else a note. A note becomes a factor on the
// first pitch: "A5" over 440 Hz gives 2.
Strike ReadStrike(const SoundLayer& layer, const std::string& name, int step) {
    Strike strike{.start = static_cast<float>(step) * layer.every, .hold = layer.hold};
    if (name == "o") {
        strike.gain = GhostGain;
    } else if (name != "x") {
        strike.pitchScale = NoteFrequency(name) / layer.pitch.front();
    }
    return strike;
}

Phrase ReadPhrase(const SoundLayer& layer) {
    Phrase phrase;
    std::istringstream tokens(layer.notes.empty() ? "x" : layer.notes);
    std::size_t firstSounding = 0;
    for (std::string token; tokens >> token;) {
        if (token == "|") continue;
        if (token == "-") {
            // Lengthens every strike of the latest chord by a step. After a rest firstSounding is
            // past the end, so nothing is lengthened.
            for (std::size_t i = firstSounding; i < phrase.strikes.size(); ++i) phrase.strikes[i].hold += layer.every;
        } else {
            firstSounding = phrase.strikes.size();
            // A rest adds no strikes but still takes a step. "C4+E4 - . x" has four steps, with x
            // on step 3.
            std::istringstream chord(token == "." ? "" : token);
            for (std::string name; std::getline(chord, name, '+');) {
                phrase.strikes.push_back(ReadStrike(layer, name, phrase.steps));
            }
        }
        ++phrase.steps;
    }
    return phrase;
}

}  // namespace

float NoteFrequency(std::string_view name) {
    // A letter's position is its semitone, and the spaces stand for the black keys. That is why a
    // space must be refused as a name before the search.
    constexpr std::string_view Semitones = "C D EF G A B";
    const std::size_t letter = name.empty() || name[0] == ' ' ? std::string_view::npos : Semitones.find(name[0]);
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (letter == std::string_view::npos || (name.size() != 2 && !altered) || name.back() < '0' || name.back() > '9') {
        throw std::invalid_argument("'" + std::string(name) + "' is not a note");
    }
    // "F#2" is 2 * 12 + 5 + 1 = 30, which is 27 semitones below A4, or about 92.5 Hz.
    int semitone = (name.back() - '0') * 12 + static_cast<int>(letter);
    if (altered) semitone += name[1] == '#' ? 1 : -1;
    return ConcertPitch * std::exp2(static_cast<float>(semitone - ConcertSemitone) / 12.0f);
}

std::vector<Strike> Schedule(const SoundLayer& layer, unsigned seed) {
    if (layer.pitch.empty() || layer.pitch.front() <= 0.0f) throw std::invalid_argument("a pitch must be positive");
    const Phrase phrase = ReadPhrase(layer);
    Noise chance(seed);
    std::vector<Strike> strikes;
    float gain = layer.gain;
    for (int pass = 0; pass < layer.repeat; ++pass, gain *= layer.fade) {
        for (Strike strike : phrase.strikes) {
            strike.start += layer.start + static_cast<float>(pass * phrase.steps) * layer.every;
            // The first strike keeps its time, so jitter does not delay the sound as a whole.
            if (!strikes.empty()) strike.start += chance.Next() * layer.jitter * JitterShare * layer.every;
            strike.start = std::max(strike.start, 0.0f);
            strike.pitchScale *= std::exp2(chance.Next() * layer.jitter * JitterOctaves);
            strike.gain *= gain * (1.0f - std::abs(chance.Next()) * layer.jitter * JitterShare);
            strikes.push_back(strike);
        }
    }
    return strikes;
}

}  // namespace engine::synth
