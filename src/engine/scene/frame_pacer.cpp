#include "engine/scene/frame_pacer.h"

#include <thread>

#include "engine/platform/window.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using Span = std::chrono::duration<double>;

/// A screen stays at the full rate this long after its last event, so that a pointer's hover, a click's answer and
/// their short animations run smoothly.
constexpr Span QuietAfter{1.0};

Span Interval(int framesPerSecond) {
    return Span(framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0);
}

/// The target rate, capped at the display's refresh; 0 or less is no limit.
int FullRate() {
    const int target = Time::TargetFrameRate();
    const int refresh = Window::RefreshRate();
    return refresh > 0 && (target <= 0 || refresh < target) ? refresh : target;
}

}  // namespace

void FramePacer::Wait(TimePoint start, bool busy) {
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::nanoseconds>(Interval(FullRate())));
    const auto now = std::chrono::steady_clock::now();
    if (Window::WaitForEvent(0)) {
        lastEvent_ = now;
        return;
    }
    const int quiet = Time::QuietFrameRate();
    if (busy || quiet <= 0 || now - lastEvent_ < QuietAfter) return;
    const Span left = start + Interval(quiet) - now;
    if (left.count() > 0 && Window::WaitForEvent(left.count())) lastEvent_ = std::chrono::steady_clock::now();
}

}  // namespace engine
