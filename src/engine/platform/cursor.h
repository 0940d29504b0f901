#pragma once

namespace engine {

/// The desktop's mouse pointer. The game says what it wants; while the mouse stands in for a finger
/// (see MouseCapture) the pointer stays free and visible regardless.
class Cursor {
public:
    /// A locked pointer is hidden, stays inside the window and only reports motion.
    static void SetLocked(bool locked);
    static bool IsLocked();

    static void SetVisible(bool visible);
    static bool IsVisible();

    /// Whether the lock is in effect. Menus ignore the mouse while it is.
    static bool IsGrabbed();

    /// Says whether the pointer is needed as a finger. Called by the input system only.
    static void SetActsAsFinger(bool actsAsFinger);
};

}  // namespace engine
