/*
 * Combines the stored wish with what the device supports; SetEnabled keeps the wish even where
 * IsEnabled stays false.
 */
#include "engine/input/mouse_capture.h"

#include "engine/base/options.h"
#include "engine/input/input_state.h"

namespace engine {

bool MouseCapture::IsSupported() {
    return !Options().touch && !input::State().touchScreenOnly;
}

bool MouseCapture::IsEnabled() {
    return input::State().captureWanted && IsSupported();
}

void MouseCapture::SetEnabled(bool enabled) {
    input::State().captureWanted = enabled;
}

}  // namespace engine
