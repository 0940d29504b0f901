/*
 * Collects input events as closures and applies them together when a frame begins, so that
 * arriving events do not alter what Input reports in mid-frame. The InputQueue methods append to
 * State().waiting; BeginFrame clears the last frame's values, runs the closures in order of
 * arrival and then computes the axes. The list of gamepad names is an exception and changes at
 * once.
 */
#include "engine/input/input_queue.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

#include "engine/input/input_state.h"
#include "engine/input/mouse_capture.h"
#include "engine/platform/cursor.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl_window.h"

namespace engine {

namespace {

using input::State;

// Shares the id space of real fingers, so it takes the very end of the range.
constexpr long MouseFingerId = std::numeric_limits<long>::min();

void Enqueue(std::function<void()> event) {
    State().waiting.push_back(std::move(event));
}

/// With a gamepad there are no on-screen controls to point at.
bool MouseIsFinger() {
    return !MouseCapture::IsEnabled() && State().padNames.empty();
}

void PressKey(KeyCode key) {
    if (key == KeyCode::Mouse0 && MouseIsFinger()) {
        State().touches.PutDown(MouseFingerId, State().mousePosition);
    } else {
        State().keys.Press(key);
    }
}

void ReleaseKey(KeyCode key) {
    // Both, because the capture may have been switched while the button was down.
    if (key == KeyCode::Mouse0) State().touches.Lift(MouseFingerId, State().mousePosition);
    State().keys.Release(key);
}

void PlacePointer(glm::vec2 position) {
    State().mousePosition = position;
    // PutDown also serves for moves: a finger that is already down gets its new position.
    if (State().touches.IsDown(MouseFingerId)) State().touches.PutDown(MouseFingerId, position);
}

}  // namespace

void InputQueue::Key(KeyCode key, bool down) {
    // Whether the mouse counts as a finger is decided when the closure runs, after the events
    // queued before it.
    Enqueue([=] { down ? PressKey(key) : ReleaseKey(key); });
}

void InputQueue::Text(std::string_view utf8) {
    // The closure runs later, when the caller's view may no longer be valid, so it needs a copy.
    std::string printable(utf8);
    // The byte must be unsigned: where char is signed, the bytes of non-ASCII characters would be
    // negative and be erased as control characters.
    std::erase_if(printable, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
    Enqueue([printable] { State().text += printable; });
}

void InputQueue::MouseMove(glm::vec2 delta) {
    Enqueue([=] {
        State().mouseDelta += delta;
        // A grabbed cursor stays in place, but the motion above is still counted for looking
        // around.
        if (!Cursor::IsGrabbed()) PlacePointer(glm::clamp(State().mousePosition + delta, {0, 0}, Screen::Size()));
    });
}

void InputQueue::MousePosition(glm::vec2 position) {
    Enqueue([=] { PlacePointer(position); });
}

void InputQueue::Scroll(glm::vec2 notches) {
    Enqueue([=] { State().scrollDelta += notches; });
    if (notches.y == 0.0f) return;
    const KeyCode key = notches.y > 0.0f ? KeyCode::WheelUp : KeyCode::WheelDown;
    // Press and release land in the same frame, once per event: a scroll of three notches is still
    // one press.
    Key(key, true);
    Key(key, false);
}

void InputQueue::Finger(long id, glm::vec2 position, bool down) {
    Enqueue([=] { down ? State().touches.PutDown(id, position) : State().touches.Lift(id, position); });
}

void InputQueue::PadConnected(std::string_view name) {
    // At once: a scene that is about to open chooses its controls from this list.
    State().padNames.emplace_back(name);
}

void InputQueue::PadDisconnected(std::string_view name) {
    std::vector<std::string>& names = State().padNames;
    // Removes one entry only, so a second gamepad of the same name stays listed.
    if (const auto found = std::ranges::find(names, name); found != names.end()) names.erase(found);
    // An unplugged gamepad sends no releases, so its buttons and sticks would otherwise stay as
    // they were.
    Enqueue([] {
        State().pad = {};
        for (KeyCode key : AllKeyCodes()) {
            if (key >= KeyCode::JoystickButton0) State().keys.Release(key);
        }
    });
}

void InputQueue::Pad(PadAxis axis, float value) {
    Enqueue([=] { State().pad[static_cast<size_t>(axis)] = std::clamp(value, -1.0f, 1.0f); });
}

void InputQueue::Resize(int width, int height) {
    if (SDL_Window* window = platform::SdlWindow()) SDL_SetWindowSize(window, width, height);
    Enqueue([=] { Screen::ReportSize(width, height); });
}

void InputQueue::ReleaseAll() {
    Enqueue([] {
        State().keys.ReleaseAll();
        State().touches.LiftAll();
        State().pad = {};
    });
}

void InputQueue::BeginFrame() {
    // Comes before the waiting events are run, so that events queued by it count in this frame.
    input::PumpWindowEvents();

    input::InputState& state = State();
    // These resets must precede the events, or they would wipe out what the events have just
    // added.
    state.keys.BeginFrame();
    state.touches.BeginFrame();
    state.text.clear();
    state.mouseDelta = state.scrollDelta = glm::vec2(0.0f);
    Cursor::SetActsAsFinger(MouseIsFinger());

    // An event must not enqueue another: growing the vector during this loop would invalidate its
    // iterators.
    for (const auto& event : state.waiting) event();
    state.waiting.clear();
    // Comes last because the axes are read from the keys, sticks and motion that the events have
    // set.
    input::UpdateAxes();
}

void InputQueue::Reset() {
    // Also drops waiting events and gamepad names, so the cursor's role has to be worked out
    // afresh afterwards.
    State() = {};
    Cursor::SetActsAsFinger(MouseIsFinger());
}

}  // namespace engine
