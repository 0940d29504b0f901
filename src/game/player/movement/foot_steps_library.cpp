/*
 * Chooses a set of footstep clips by the tag of the ground and draws clips from it; a draw
 * reorders the caller's list, which is how the last pick is remembered.
 */
#include "game/player/movement/foot_steps_library.h"

#include "engine/audio/audio_clip.h"

void kx_FootStepsLibrary::Describe(engine::Type<kx_FootStepsLibrary>& type) {
    type.Field("m_FootstepSounds", &kx_FootStepsLibrary::m_FootstepSounds)
        .Field("DirtStepSounds", &kx_FootStepsLibrary::DirtStepSounds)
        .Field("WatertepSounds", &kx_FootStepsLibrary::WatertepSounds)
        .Field("MetalStepSounds", &kx_FootStepsLibrary::MetalStepSounds);
}

kx_FootStepsLibrary::Sounds& kx_FootStepsLibrary::SoundsFor(std::string_view surfaceTag) {
    if (surfaceTag == "Water") return WatertepSounds;
    if (surfaceTag == "Metal") return MetalStepSounds;
    // Every tag without a set of its own falls back to m_FootstepSounds.
    return surfaceTag == "Dirt" ? DirtStepSounds : m_FootstepSounds;
}

AssetRef<engine::AudioClip> kx_FootStepsLibrary::PickNext(Sounds& sounds) {
    if (sounds.empty()) return {};
    // The first place holds the clip that was picked last.
    if (sounds.Count() > 1) std::swap(sounds[0], sounds[engine::Random().Range(1, sounds.Count())]);
    // A set with a single clip skips the swap and returns that clip each time.
    return sounds[0];
}

REGISTER_ASSET(kx_FootStepsLibrary);
