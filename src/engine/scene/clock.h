#pragma once

#include <chrono>

namespace engine {

/// The state behind `Time`, which the World advances.
struct Clock {
    void Advance(double seconds);
    /// Enters the next physics step if one is due in this frame.
    bool BeginPhysicsStep();
    double GameTime() const { return inPhysicsStep ? physicsTime : now; }

    double now = 0, unscaled = 0, physicsTime = 0, sceneLoadedAt = 0;
    float delta = 0, unscaledDelta = 0, smoothDelta = 0, scale = 1;
    int frame = 0, targetFrameRate = 60, quietFrameRate = 0;
    bool inPhysicsStep = false;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::chrono::system_clock::time_point startedOnWall = std::chrono::system_clock::now();
};

Clock& TheClock();

}  // namespace engine
