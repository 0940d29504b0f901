#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/base/enums.h"

namespace engine {

/// Keys, mouse buttons and gamepad buttons. The numbers are stored in the player's bindings and must not change.
/// Keyboard keys are positions, named after the US layout. Mouse0 is the left button, Mouse1 the right, Mouse2 the
/// middle; a notch of the wheel presses WheelUp or WheelDown for one frame. The gamepad's buttons 0 to 9 are
/// A, B, X, Y, left and right shoulder, Back, Start, left and right stick.
// clang-format off
NAMED_ENUM(KeyCode,
    None = 0, Backspace = 8, Tab, Return = 13, Pause = 19, Escape = 27, Space = 32, Quote = 39, Comma = 44, Minus,
    Period, Slash, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Semicolon = 59,
    Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96, A, B, C, D, E, F, G, H, I, J, K, L, M,
    N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Delete = 127, Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5,
    Keypad6, Keypad7, Keypad8, Keypad9, KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus,
    KeypadEnter, UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown, F1, F2, F3,
    F4, F5, F6, F7, F8, F9, F10, F11, F12, NumLock = 300, CapsLock, ScrollLock, RightShift, LeftShift, RightControl,
    LeftControl, RightAlt, LeftAlt, RightSuper, LeftSuper, Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, WheelUp,
    WheelDown, JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4, JoystickButton5,
    JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9);
// clang-format on

/// Every key but None, in ascending order.
std::span<const KeyCode> AllKeyCodes();

/// The enumerator's name ("LeftShift"); "None" for a number that is no key.
std::string_view KeyName(KeyCode key);
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace engine
