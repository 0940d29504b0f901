/*
 * Answers the public input queries by forwarding them to the shared State, which InputQueue fills
 * at the start of a frame.
 */
#include "engine/input/input.h"

#include "engine/input/input_state.h"

namespace engine {

using input::State;

bool Input::GetKey(KeyCode key) {
    return State().keys.Held(key);
}

bool Input::GetKeyDown(KeyCode key) {
    return State().keys.Down(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return State().keys.Up(key);
}

bool Input::GetKeyRepeat(KeyCode key) {
    return State().keys.Repeat(key);
}

int Input::GetKeyRepeatCount(KeyCode key) {
    return State().keys.Repeats(key);
}

void Input::Use(KeyCode key) {
    State().keys.Use(key);
}

bool Input::AnyKey() {
    return State().keys.AnyHeld();
}

bool Input::AnyKeyDown() {
    return State().keys.AnyDown();
}

glm::vec2 Input::MousePosition() {
    return State().mousePosition;
}

glm::vec2 Input::MouseDelta() {
    return State().mouseDelta;
}

glm::vec2 Input::ScrollDelta() {
    return State().scrollDelta;
}

// A span owns nothing, so copy whatever must outlast the frame.
std::span<const Touch> Input::Touches() {
    return State().touches.Touches();
}

// Refers to the live text, which the next BeginFrame clears and refills.
const std::string& Input::Text() {
    return State().text;
}

// Returns a copy, which stays valid when a gamepad is connected or removed.
std::vector<std::string> Input::JoystickNames() {
    return State().padNames;
}

}  // namespace engine
