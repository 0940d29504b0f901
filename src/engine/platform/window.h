#pragma once

namespace engine {

/// The game's one desktop window. It has no graphics context of its own: the renderer draws into its native handle.
class Window {
public:
    /// Opens the window at the screen's current size, centred on the display's usable area; harmless when it is open.
    /// With `Options().fitToDisplay` a size that does not fit that area is first scaled down, keeping its proportions.
    /// Throws std::runtime_error with a one-line message when there is no display.
    static void Open();
    static void Close();
    static bool IsOpen();

    /// The X11 window id as a pointer-sized handle. Opens the window on first use.
    static void* NativeHandle();

    /// Whether the window receives the keyboard. True without a window.
    static bool HasFocus();

    /// The refresh rate of the display that shows the window, in frames per second; 0 when it is unknown.
    static int RefreshRate();
    /// Sleeps until the window has an event waiting or `seconds` have passed, and tells whether one is waiting. The
    /// event stays queued for the input system. Without a window it only sleeps.
    static bool WaitForEvent(double seconds);
};

}  // namespace engine
