/*
 * Counts frames and writes the average rate to a label once per interval.
 */
#include "game/match/components/frame_rate.h"

#include "engine/ui/text.h"

void kx_FrameRate::Describe(engine::Type<kx_FrameRate>& type) {
    type.Field("TextUI", &kx_FrameRate::TextUI, engine::Required)
        .Field("updateInterval", &kx_FrameRate::updateInterval)
        .Field("maxFPS", &kx_FrameRate::maxFPS);
}

void kx_FrameRate::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    frames_ = 0;
    countStart_ = Time::Real();
}

void kx_FrameRate::OnUpdate() {
    ++frames_;
    const double elapsed = Time::Real() - countStart_;
    if (elapsed < updateInterval) return;

    // Divides by the time really elapsed, which may exceed the interval: 33 frames in 0.55 seconds
    // give 60.
    const int rate = engine::RoundToInt(static_cast<float>(frames_ / elapsed));
    // With maxFPS at 300, a rate of 350 reads "300+".
    TextUI->text = engine::Format("<color=#FFE300>{0}{1}</color>", std::min(rate, maxFPS), rate >= maxFPS ? "+" : "");
    frames_ = 0;
    countStart_ = Time::Real();
}

REGISTER_COMPONENT(kx_FrameRate);
