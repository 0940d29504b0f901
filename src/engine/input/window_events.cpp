/*
 * Drains SDL's event queue and translates what the game uses into InputQueue calls.
 * PumpWindowEvents polls, Dispatch picks a handler by event type, and the handlers convert SDL's
 * buttons, ranges and downward y to the engine's own. Quitting, window sizes and the fullscreen
 * shortcut go to the engine directly. The gamepad handlers share openPads, which has an entry for
 * each pad opened here and not yet removed.
 */
#include <SDL.h>

#include <map>

#include "engine/input/input_state.h"
#include "engine/input/scancodes.h"
#include "engine/platform/cursor.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace engine::input {

namespace {

// The names by instance id, kept so that a removal reports the same name as the connection did.
std::map<SDL_JoystickID, std::string> openPads;

// SDL counts y down from the top: in a window 600 high, y 50 becomes 550.
glm::vec2 FromWindow(float x, float y) {
    return {x, Screen::Size().y - y};
}

// Buttons beyond these five become None, which KeyState ignores.
KeyCode MouseKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT:
            return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE:
            return KeyCode::Mouse2;
        case SDL_BUTTON_X1:
            return KeyCode::Mouse3;
        case SDL_BUTTON_X2:
            return KeyCode::Mouse4;
        default:
            return KeyCode::None;
    }
}

// The directional pad arrives as buttons but leaves as two axes: pressing up sends DPadY 1,
// pressing down sends -1, and letting go of either sends 0. Buttons without a case are dropped.
void OnPadButton(Uint8 button, bool down) {
    const float amount = down ? 1.0f : 0.0f;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return InputQueue::Key(KeyCode::JoystickButton0, down);
        case SDL_CONTROLLER_BUTTON_B:
            return InputQueue::Key(KeyCode::JoystickButton1, down);
        case SDL_CONTROLLER_BUTTON_X:
            return InputQueue::Key(KeyCode::JoystickButton2, down);
        case SDL_CONTROLLER_BUTTON_Y:
            return InputQueue::Key(KeyCode::JoystickButton3, down);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return InputQueue::Key(KeyCode::JoystickButton4, down);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return InputQueue::Key(KeyCode::JoystickButton5, down);
        case SDL_CONTROLLER_BUTTON_BACK:
            return InputQueue::Key(KeyCode::JoystickButton6, down);
        case SDL_CONTROLLER_BUTTON_START:
            return InputQueue::Key(KeyCode::JoystickButton7, down);
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return InputQueue::Key(KeyCode::JoystickButton8, down);
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return InputQueue::Key(KeyCode::JoystickButton9, down);
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return InputQueue::Pad(PadAxis::DPadY, amount);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return InputQueue::Pad(PadAxis::DPadY, -amount);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return InputQueue::Pad(PadAxis::DPadX, amount);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return InputQueue::Pad(PadAxis::DPadX, -amount);
    }
}

void OnPadAxis(const SDL_ControllerAxisEvent& event) {
    // SDL reports 16-bit integers, so 32767 becomes 1 and a centred stick 0.
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return InputQueue::Pad(PadAxis::LeftX, value);
        case SDL_CONTROLLER_AXIS_LEFTY:
            // SDL's stick values grow downwards, while PadAxis has up positive.
            return InputQueue::Pad(PadAxis::LeftY, -value);
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return InputQueue::Pad(PadAxis::RightX, value);
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return InputQueue::Pad(PadAxis::RightY, -value);
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return InputQueue::Pad(PadAxis::LeftTrigger, value);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return InputQueue::Pad(PadAxis::RightTrigger, value);
    }
}

// SDL passes a device index when a pad is added but an instance id when one is removed. The index
// can change as devices come and go, so the pad is filed under its instance id.
void OnPadAdded(int device) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    // A pad that is already open is not opened or announced a second time.
    SDL_GameController* pad = openPads.contains(id) ? nullptr : SDL_GameControllerOpen(device);
    if (!pad) return;
    // SDL may have no name for a pad and return null, which must not reach std::string.
    const char* name = SDL_GameControllerName(pad);
    InputQueue::PadConnected(openPads[id] = name ? name : "Gamepad");
}

void OnPadRemoved(SDL_JoystickID id) {
    // Extracting takes the entry out of the map but keeps its name alive for the report below. The
    // result is empty for a pad that was never opened here.
    const auto pad = openPads.extract(id);
    if (!pad) return;
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    InputQueue::PadDisconnected(pad.mapped());
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // Touch pads report fingers too, but they are mice.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Finger coordinates run from 0 to 1. In a window of 800 by 600, (0.25, 0.25) scales to (200,
    // 150) and flips to (200, 450).
    const glm::vec2 position = FromWindow(event.x * Screen::Size().x, event.y * Screen::Size().y);
    // Touching and moving both count as down; only lifting sends false.
    InputQueue::Finger(event.fingerId, position, event.type != SDL_FINGERUP);
}

void OnMouseMotion(const SDL_MouseMotionEvent& event) {
    InputQueue::MouseMove({event.xrel, -event.yrel});
    // MouseMove has already shifted the pointer by the delta, so the exact position follows it and
    // has the last word. A grabbed cursor gives motion only.
    if (!Cursor::IsGrabbed()) {
        InputQueue::MousePosition(FromWindow(static_cast<float>(event.x), static_cast<float>(event.y)));
    }
}

void OnKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    const KeyCode key = KeyFromScancode(event.keysym.scancode);
    const bool togglesFullscreen = key == KeyCode::F11 || (key == KeyCode::Return && (event.keysym.mod & KMOD_ALT));
    // A press that toggles fullscreen is kept from the game, but releases still pass, so a Return
    // held since before Alt went down can come up. Releasing a key that is not held does nothing
    // in KeyState.
    if (!down || !togglesFullscreen) return InputQueue::Key(key, down);
    // Holding the keys sends repeats, which would flip the mode back and forth.
    if (!event.repeat) Screen::SetFullscreen(!Screen::IsFullscreen());
}

void OnWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::ReportSize(event.data1, event.data2);
    // Without the focus the window no longer hears keys being released, and they would stay held.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) InputQueue::ReleaseAll();
}

void Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Quit();
        case SDL_WINDOWEVENT:
            return OnWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return OnKey(event.key);
        case SDL_TEXTINPUT:
            return InputQueue::Text(event.text.text);
        case SDL_MOUSEMOTION:
            return OnMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return InputQueue::Key(MouseKey(event.button.button), event.button.state == SDL_PRESSED);
        case SDL_MOUSEWHEEL:
            return InputQueue::Scroll({event.wheel.x, event.wheel.y});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return OnFinger(event.tfinger);
        case SDL_CONTROLLERDEVICEADDED:
            return OnPadAdded(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED:
            return OnPadRemoved(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return OnPadButton(event.cbutton.button, event.cbutton.state == SDL_PRESSED);
        case SDL_CONTROLLERAXISMOTION:
            return OnPadAxis(event.caxis);
    }
}

// Only direct devices count, since touch pads are listed here as well.
bool HasTouchScreen() {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

/// The window system always claims a pointer, so this asks the kernel for a device with relative motion, or a
/// touch pad. When it cannot tell, there is a mouse.
bool HasMouse() {
    // Linux lists its input devices in this file, and a "B: REL=" line marks one with relative
    // axes.
    const std::optional<std::string> devices = ReadFile("/proc/bus/input/devices");
    // "ouchpad" matches both "Touchpad" and "touchpad"; the spelling with a capital P needs its
    // own search.
    return !devices || devices->find("B: REL=") != std::string::npos || devices->find("ouchpad") != std::string::npos ||
           devices->find("TouchPad") != std::string::npos;
}

}  // namespace

void PumpWindowEvents() {
    if (!Window::IsOpen()) return;
    // The devices are examined once, at the first call with an open window. The answer is stored
    // again at every such call, so a cleared InputState gets it back.
    static const bool touchScreenOnly = HasTouchScreen() && !HasMouse();
    State().touchScreenOnly = touchScreenOnly;

    SDL_Event event;
    while (SDL_PollEvent(&event)) Dispatch(event);
}

}  // namespace engine::input
