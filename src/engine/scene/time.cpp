/*
 * Keeps game time, unscaled time and physics time. The World calls Advance once a frame, then
 * BeginPhysicsStep until it returns false. The functions in Time read the result, and the deltas
 * give the fixed step while a physics step runs.
 */
#include "engine/scene/time.h"

#include "engine/base/options.h"
#include "engine/math/math.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

/// After a longer frame the game slows down instead of running ever more physics steps.
constexpr double LongestFrame = 1.0 / 3.0;
// A double, because the rounding error of the float PhysicsStep would add up over many steps.
constexpr double ExactPhysicsStep = 0.02;
constexpr float SmoothingWeight = 0.2f;

Clock clock;

}  // namespace

Clock& TheClock() {
    return clock;
}

// The cap comes before the scale and spares unscaled time: half a second at scale 2 moves `now` by
// 2/3 and `unscaled` by 0.5.
void Clock::Advance(double seconds) {
    const double gameSeconds = std::min(seconds, LongestFrame) * scale;
    unscaled += seconds;
    now += gameSeconds;
    unscaledDelta = static_cast<float>(seconds);
    delta = static_cast<float>(gameSeconds);
    smoothDelta = frame++ == 0 ? delta : Lerp(smoothDelta, delta, SmoothingWeight);
}

// After a first frame of 0.05 s this returns true twice and leaves 0.01 s over, a PhysicsBlend of
// 0.5. The small tolerance admits a step that rounding puts just past `now`. The final false also
// switches the deltas back to the frame's.
bool Clock::BeginPhysicsStep() {
    inPhysicsStep = physicsTime + ExactPhysicsStep <= now + 1e-7;
    if (inPhysicsStep) physicsTime += ExactPhysicsStep;
    return inPhysicsStep;
}

namespace Time {

float Now() {
    return static_cast<float>(clock.GameTime());
}
float Delta() {
    return clock.inPhysicsStep ? PhysicsStep : clock.delta;
}
float Unscaled() {
    return static_cast<float>(clock.unscaled);
}
float UnscaledDelta() {
    return clock.inPhysicsStep ? PhysicsStep : clock.unscaledDelta;
}
float SmoothDelta() {
    return clock.inPhysicsStep ? PhysicsStep : clock.smoothDelta;
}
// Game time inside a physics step can lie before the frame time stored at the load, hence the
// floor of 0.
float SinceSceneLoad() {
    return static_cast<float>(std::max(clock.GameTime() - clock.sceneLoadedAt, 0.0));
}

double Real() {
    if (Options().stepped) return clock.unscaled;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - clock.started).count();
}

double WallClock() {
    return std::chrono::duration<double>(clock.startedOnWall.time_since_epoch()).count() + Real();
}
int FrameCount() {
    return clock.frame;
}
bool InPhysicsStep() {
    return clock.inPhysicsStep;
}
float PhysicsBlend() {
    return Clamp01(static_cast<float>((clock.now - clock.physicsTime) / ExactPhysicsStep));
}
float Scale() {
    return clock.scale;
}
void SetScale(float scale) {
    clock.scale = std::max(scale, 0.0f);
}
int TargetFrameRate() {
    return clock.targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    clock.targetFrameRate = framesPerSecond;
}
int QuietFrameRate() {
    return clock.quietFrameRate;
}
void SetQuietFrameRate(int framesPerSecond) {
    clock.quietFrameRate = framesPerSecond;
}

}  // namespace Time
}  // namespace engine
