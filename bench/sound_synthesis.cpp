#include <chrono>

#include "bench/bench.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/synth/synthesizer.h"
#include "engine/engine.h"

namespace {

using namespace engine;

/// A short sound is waited for when it is first heard; the music joins in once it is ready.
int SoundSynthesis() {
    Options().assetFolders = {InstallFolder() / "assets"};
    World world;
    for (const std::string name : {"ui/click", "weapons/rifle/fire", "weapons/common/explosion", "ui/menu_music"}) {
        const auto clip = LoadAsset<AudioClip>(name);
        const auto start = std::chrono::steady_clock::now();
        synth::Synthesize(*clip);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        bench::Print(name + " ms", spent.count());
    }
    return 0;
}

const bool registered = bench::Register("sound_synthesis", SoundSynthesis);

}  // namespace
