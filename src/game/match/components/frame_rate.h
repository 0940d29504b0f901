/*
 * Declares the component that averages the frame rate over an interval.
 */
#pragma once

#include "game/ground/update/mono_behaviour.h"

namespace engine {
class Text;
}

/// Shows the frames per second.
class kx_FrameRate : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_FrameRate>& type);

    Ref<engine::Text> TextUI;
    float updateInterval = 0.5f;
    // The highest number shown; a rate that reaches it gets a plus sign.
    int maxFPS = 300;

private:
    void OnEnable() override;
    void OnUpdate() override;

    int frames_ = 0;
    double countStart_ = 0.0;
};
