#pragma once

#include "engine/assets/type.h"

namespace engine {

/// Marks a screen whose only motion, while the player does nothing, is ambient: a menu's backdrop that breathes and
/// drifts. While it is enabled, a run on the machine's clock draws at `framesPerSecond` once input has stopped for a
/// moment (`Time::QuietFrameRate`), and at the full rate again from the next event on.
class QuietScreen : public Component {
public:
    static void Describe(Type<QuietScreen>& type);

    int framesPerSecond = 4;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
