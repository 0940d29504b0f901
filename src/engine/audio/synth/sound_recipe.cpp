/*
 * Connects the text form of a sound to its structures: each field is registered under the name
 * used for it in the data, and a sweep is read from either a single number or a list.
 */
#include "engine/audio/synth/sound_recipe.h"

namespace engine {

Sweep Sweep::FromNode(const Node& node) {
    // The braces matter: they build a sweep holding this one value, so a plain 440 is a constant
    // frequency.
    if (node.IsScalar()) return {node.AsFloat()};
    Sweep sweep;
    // An empty list gives an empty sweep, which switches a filter off but makes Schedule throw
    // when it is the pitch.
    for (const Node& item : node.Items()) sweep.push_back(item.AsFloat());
    return sweep;
}

void SoundLayer::Describe(Type<SoundLayer>& type) {
    type.Field("wave", &SoundLayer::wave)
        .Field("pitch", &SoundLayer::pitch)
        .Field("gain", &SoundLayer::gain)
        .Field("start", &SoundLayer::start)
        .Field("attack", &SoundLayer::attack)
        .Field("hold", &SoundLayer::hold)
        .Field("decay", &SoundLayer::decay)
        .Field("sweep", &SoundLayer::sweep)
        .Field("lowpass", &SoundLayer::lowpass)
        .Field("highpass", &SoundLayer::highpass)
        .Field("bandpass", &SoundLayer::bandpass)
        .Field("resonance", &SoundLayer::resonance)
        .Field("drive", &SoundLayer::drive)
        .Field("detune", &SoundLayer::detune)
        .Field("vibrato", &SoundLayer::vibrato)
        .Field("tremolo", &SoundLayer::tremolo)
        .Field("rate", &SoundLayer::rate)
        .Field("notes", &SoundLayer::notes)
        .Field("repeat", &SoundLayer::repeat)
        .Field("every", &SoundLayer::every)
        .Field("fade", &SoundLayer::fade)
        .Field("jitter", &SoundLayer::jitter);
}

// `drive` here shapes the whole mix, after each layer's own. Since the result is scaled to
// `volume`, the layers' gains only set their balance.
void SoundRecipe::Describe(Type<SoundRecipe>& type) {
    type.Field("layers", &SoundRecipe::layers)
        .Field("volume", &SoundRecipe::volume)
        .Field("drive", &SoundRecipe::drive)
        .Field("echo", &SoundRecipe::echo)
        .Field("echoDelay", &SoundRecipe::echoDelay)
        .Field("reverb", &SoundRecipe::reverb)
        .Field("reverbTime", &SoundRecipe::reverbTime)
        .Field("loop", &SoundRecipe::loop)
        .Field("seed", &SoundRecipe::seed);
}

}  // namespace engine
