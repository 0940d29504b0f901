#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger. Positions are pixels from the screen's bottom left. Every touch has a Began frame and a later
/// Ended frame.
struct Touch {
    /// The lowest number that was free when the finger came down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
};

/// This frame's state of keyboard, mouse, touch screen and gamepad. It changes only between frames.
class Input {
public:
    /// Held. A press shorter than a frame is still held for one frame.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Went down, or repeated because it is being held: for text editing.
    static bool GetKeyRepeat(KeyCode key);
    /// How many times it went down or repeated in this frame, so that taps quicker than the frames all count.
    static int GetKeyRepeatCount(KeyCode key);
    /// Marks this frame's press of the key as answered, so that nothing later in the frame acts on it again: it is no
    /// longer down or repeated, though still held.
    static void Use(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();

    /// A named axis; an unknown name throws.
    /// - "Horizontal", "Vertical": the left stick, or WASD and the arrow keys; -1 to 1, right and up positive.
    /// - "Mouse X", "Mouse Y": this frame's mouse motion, MouseAxisPerPixel for each pixel, right and up positive.
    /// - "Mouse ScrollWheel": 0.1 for each notch, away from the user positive.
    /// - "PC X", "PC Y": this frame's look motion: the right stick (1 per 1/60 s when fully pushed) plus the mouse.
    /// - "LT", "RT": the triggers; 0 at rest and exactly 1 once pulled most of the way.
    /// - "DPH", "DPV": the directional pad; -1, 0 or 1.
    static float GetAxis(std::string_view name);
    /// What GetAxis answered in the frame before.
    static float GetPreviousAxis(std::string_view name);
    static bool HasAxis(std::string_view name);
    static constexpr float MouseAxisPerPixel = 0.05f;

    /// Pixels from the screen's bottom left. It stands still while the cursor is grabbed.
    static glm::vec2 MousePosition();
    /// This frame's motion in pixels, y up.
    static glm::vec2 MouseDelta();
    /// This frame's wheel notches, y away from the user.
    static glm::vec2 ScrollDelta();

    /// The fingers on the screen and those lifted this frame. While MouseCapture is off, the left mouse button
    /// makes a finger here instead of pressing Mouse0, so a pointer module can simply serve both.
    static std::span<const Touch> Touches();

    /// The printable UTF-8 text typed this frame.
    static const std::string& Text();

    /// The names of the connected gamepads.
    static std::vector<std::string> JoystickNames();
};

}  // namespace engine
