#pragma once

namespace engine {

/// Chooses between playing with mouse and keyboard (on) and with the on-screen controls (off).
/// While it is on, locking the Cursor grabs the pointer and unlocking frees it, so menus need not turn it off.
/// While it is off, the mouse is one finger.
class MouseCapture {
public:
    /// False under `--touch`, and on a device with a touch screen and no mouse.
    static bool IsSupported();

    /// On by default wherever it is supported.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
};

}  // namespace engine
