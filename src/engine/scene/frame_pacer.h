#pragma once

#include <chrono>

namespace engine {

/// Decides when a run on the machine's clock begins its next frame. Every frame waits out the target frame rate or the
/// display's refresh, whichever is slower. A quiet screen (`Time::QuietFrameRate`) that has had no input for a moment
/// waits longer, until its quiet rate's time or the next event, so that a menu in which nothing happens costs little.
/// A stepped run never waits: tests step the World themselves.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// Waits after the frame that began at `start`. A `busy` World (a scene load or background work under way) keeps
    /// the full rate, so that nothing it waits for is held back.
    void Wait(TimePoint start, bool busy);

private:
    TimePoint lastEvent_ = std::chrono::steady_clock::now();
};

}  // namespace engine
