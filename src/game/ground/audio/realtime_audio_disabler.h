#pragma once

#include "game/prelude.h"

/// Keeps one voice-chat object, and none when the settings switch voice chat off.
class kx_RealtimeAudioDisabler : public engine::Component {
public:
    static void Describe(engine::Type<kx_RealtimeAudioDisabler>& type);

    /// The object outlives its scene.
    bool isGlobal = false;

private:
    void OnCreate() override;
    void OnStart() override;
};
