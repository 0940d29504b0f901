#pragma once

/// The one clock. It advances only when the World is stepped, so a test decides how fast time passes.
namespace engine::Time {

inline constexpr float PhysicsStep = 0.02f;

/// Game seconds since the start of the run, and of this frame. Inside a physics step they are the step's.
float Now();
float Delta();
/// The same without the time scale.
float Unscaled();
float UnscaledDelta();
float SmoothDelta();
float SinceSceneLoad();
/// Seconds since the start of the run, with no cap on long frames. In a run that is not stepped it moves within a
/// frame too, and may be read from any thread.
double Real();
/// Seconds since 1970, UTC.
double WallClock();
int FrameCount();
bool InPhysicsStep();
/// How far the frame is between the last physics step and the next, 0..1.
float PhysicsBlend();

float Scale();
void SetScale(float scale);

/// 0 or less: no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// The rate of a screen whose only motion is ambient, once the player has given no input for a moment; any input
/// brings the target rate back at once. 0 or less: the target rate always. Only a run on the machine's clock heeds it.
int QuietFrameRate();
void SetQuietFrameRate(int framesPerSecond);

}  // namespace engine::Time
