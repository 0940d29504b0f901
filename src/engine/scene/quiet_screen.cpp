/*
 * Sets the quiet frame rate in Time when enabled and puts it back to 0 when disabled.
 */
#include "engine/scene/quiet_screen.h"

#include "engine/scene/time.h"

namespace engine {

void QuietScreen::Describe(Type<QuietScreen>& type) {
    type.Field("framesPerSecond", &QuietScreen::framesPerSecond);
}

REGISTER_COMPONENT(QuietScreen);

void QuietScreen::OnEnable() {
    Time::SetQuietFrameRate(framesPerSecond);
}

void QuietScreen::OnDisable() {
    Time::SetQuietFrameRate(0);
}

}  // namespace engine
