#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A clip that was started, whether or not anybody could hear it.
struct PlayedSound {
    std::string clip;
    Vector3 position;
    /// Time::Unscaled() when it started.
    float time = 0.0f;
};

/// The player's ears: put one on each camera that he looks through. The one enabled last hears.
class AudioListener : public Component {
public:
    /// The master volume, 0 to 1.
    static float Volume();
    static void SetVolume(float volume);
    /// Holds every sound where it is.
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// The last few hundred sounds, oldest first.
    static std::vector<PlayedSound> RecentSounds();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
