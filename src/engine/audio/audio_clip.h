#pragma once

#include <memory>

#include "engine/assets/type.h"
#include "engine/audio/synth/sound_recipe.h"

namespace engine {

/// A sound, written as a recipe (docs/audio.md) and synthesised when it is first heard.
class AudioClip : public Asset, public SoundRecipe {
public:
    static void Describe(Type<AudioClip>& type);

    /// Seconds at pitch 1.
    float Length() const { return length_; }

    void OnLoaded() override;

private:
    float length_ = 0.0f;
};

}  // namespace engine
