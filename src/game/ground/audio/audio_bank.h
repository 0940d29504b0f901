#pragma once

#include "game/prelude.h"

namespace engine {
class AudioClip;
}

/// A list of named sounds.
class kx_AudioBank : public engine::Asset {
public:
    struct AudioInfo {
        static void Describe(engine::Type<AudioInfo>& type);

        std::string Name;
        AssetRef<engine::AudioClip> Clip;
        float Volume = 0.9f;
        /// It comes from its place in the world.
        bool SpacialAudio = false;
        bool Loop = false;
    };

    static void Describe(engine::Type<kx_AudioBank>& type);

    List<AudioInfo> AudioBank;
};
