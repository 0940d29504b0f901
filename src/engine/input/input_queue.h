#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "engine/input/key_code.h"

namespace engine {

/// A gamepad's analogue controls. Sticks and the directional pad run from -1 to 1, right and up positive;
/// triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, DPadX, DPadY };

/// Where device events enter the engine. The window's events come in through these same calls, so tests and remote
/// controls need no window. Events take effect, in order, at the start of the next frame. Positions and motion are
/// pixels, from the bottom left and y up.
class InputQueue {
public:
    /// Keys, mouse buttons and gamepad buttons. Pressing a key that is held counts as a repeat.
    static void Key(KeyCode key, bool down);
    static void Text(std::string_view utf8);

    /// Relative motion; it also moves the pointer unless the cursor is grabbed.
    static void MouseMove(glm::vec2 delta);
    /// Puts the pointer at a position, without any motion on the mouse axes.
    static void MousePosition(glm::vec2 position);
    static void Scroll(glm::vec2 notches);

    /// Puts a finger down or moves it (`down`), or lifts it. `id` is any number that is unique while it is down.
    static void Finger(long id, glm::vec2 position, bool down);

    static void PadConnected(std::string_view name);
    static void PadDisconnected(std::string_view name);
    static void Pad(PadAxis axis, float value);

    static void Resize(int width, int height);

    /// Releases every key and finger, as when the window loses the focus.
    static void ReleaseAll();

    /// Applies the waiting events and starts a new frame of input. The main loop does this by itself.
    static void BeginFrame();
    /// Forgets every event, key, finger and gamepad, and restores the default MouseCapture.
    static void Reset();
};

}  // namespace engine
