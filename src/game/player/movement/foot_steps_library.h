#pragma once

#include "game/prelude.h"

namespace engine {
class AudioClip;
}

/// The footstep sounds of each surface.
class kx_FootStepsLibrary : public engine::Asset {
public:
    using Sounds = List<AssetRef<engine::AudioClip>>;

    static void Describe(engine::Type<kx_FootStepsLibrary>& type);

    Sounds m_FootstepSounds;
    Sounds DirtStepSounds;
    Sounds WatertepSounds;
    Sounds MetalStepSounds;

    /// The set for ground with that tag: "Water", "Metal", "Dirt" or anything else.
    Sounds& SoundsFor(std::string_view surfaceTag);
    /// A random clip of the set, never the one that was picked last; empty for an empty set.
    static AssetRef<engine::AudioClip> PickNext(Sounds& sounds);
};
