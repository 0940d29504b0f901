#pragma once

namespace engine {

/// The game's one desktop window. It has no graphics context of its own: the renderer draws into its native handle.
class Window {
public:
    /// Opens the window at the screen's current size; harmless when it is open.
    /// Throws std::runtime_error with a one-line message when there is no display.
    static void Open();
    static void Close();
    static bool IsOpen();

    /// The X11 window id as a pointer-sized handle. Opens the window on first use.
    static void* NativeHandle();

    /// Whether the window receives the keyboard. True without a window.
    static bool HasFocus();
};

}  // namespace engine
