/*
 * Ties each KeyCode to its name and its SDL scancode in one table, and answers the lookups from
 * it. FindKey searches the table by whichever column the caller names, so keys, names and
 * scancodes share one linear search. None has no row, so the public functions deal with it
 * themselves.
 */
#include "engine/input/key_code.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <vector>

#include "engine/input/scancodes.h"

namespace engine {

namespace {

struct KeyInfo {
    KeyCode key;
    std::string_view name;
    SDL_Scancode scancode;
};

// clang-format off
#define KEY(name, scancode) {KeyCode::name, #name, SDL_SCANCODE_##scancode}
// KEY(Quote, APOSTROPHE) becomes KeyCode::Quote, "Quote" and SDL_SCANCODE_APOSTROPHE. Rows stand
// in ascending order of KeyCode, because AllKeyCodes hands them out as they come. A key without a
// row has no name and is passed over by KeyState::ReleaseAll. Mouse and gamepad buttons have no
// keyboard position, hence UNKNOWN; window_events.cpp maps them instead.
constexpr KeyInfo Keys[] = {
    KEY(Backspace, BACKSPACE), KEY(Tab, TAB), KEY(Return, RETURN), KEY(Pause, PAUSE), KEY(Escape, ESCAPE),
    KEY(Space, SPACE), KEY(Quote, APOSTROPHE), KEY(Comma, COMMA), KEY(Minus, MINUS), KEY(Period, PERIOD),
    KEY(Slash, SLASH), KEY(Alpha0, 0), KEY(Alpha1, 1), KEY(Alpha2, 2), KEY(Alpha3, 3), KEY(Alpha4, 4), KEY(Alpha5, 5),
    KEY(Alpha6, 6), KEY(Alpha7, 7), KEY(Alpha8, 8), KEY(Alpha9, 9), KEY(Semicolon, SEMICOLON), KEY(Equals, EQUALS),
    KEY(LeftBracket, LEFTBRACKET), KEY(Backslash, BACKSLASH), KEY(RightBracket, RIGHTBRACKET), KEY(BackQuote, GRAVE),
    KEY(A, A), KEY(B, B), KEY(C, C), KEY(D, D), KEY(E, E), KEY(F, F), KEY(G, G), KEY(H, H), KEY(I, I), KEY(J, J),
    KEY(K, K), KEY(L, L), KEY(M, M), KEY(N, N), KEY(O, O), KEY(P, P), KEY(Q, Q), KEY(R, R), KEY(S, S), KEY(T, T),
    KEY(U, U), KEY(V, V), KEY(W, W), KEY(X, X), KEY(Y, Y), KEY(Z, Z), KEY(Delete, DELETE), KEY(Keypad0, KP_0),
    KEY(Keypad1, KP_1), KEY(Keypad2, KP_2), KEY(Keypad3, KP_3), KEY(Keypad4, KP_4), KEY(Keypad5, KP_5),
    KEY(Keypad6, KP_6), KEY(Keypad7, KP_7), KEY(Keypad8, KP_8), KEY(Keypad9, KP_9), KEY(KeypadPeriod, KP_PERIOD),
    KEY(KeypadDivide, KP_DIVIDE), KEY(KeypadMultiply, KP_MULTIPLY), KEY(KeypadMinus, KP_MINUS),
    KEY(KeypadPlus, KP_PLUS), KEY(KeypadEnter, KP_ENTER), KEY(UpArrow, UP), KEY(DownArrow, DOWN),
    KEY(RightArrow, RIGHT), KEY(LeftArrow, LEFT), KEY(Insert, INSERT), KEY(Home, HOME), KEY(End, END),
    KEY(PageUp, PAGEUP), KEY(PageDown, PAGEDOWN), KEY(F1, F1), KEY(F2, F2), KEY(F3, F3), KEY(F4, F4), KEY(F5, F5),
    KEY(F6, F6), KEY(F7, F7), KEY(F8, F8), KEY(F9, F9), KEY(F10, F10), KEY(F11, F11), KEY(F12, F12),
    KEY(NumLock, NUMLOCKCLEAR), KEY(CapsLock, CAPSLOCK), KEY(ScrollLock, SCROLLLOCK), KEY(RightShift, RSHIFT),
    KEY(LeftShift, LSHIFT), KEY(RightControl, RCTRL), KEY(LeftControl, LCTRL), KEY(RightAlt, RALT),
    KEY(LeftAlt, LALT), KEY(RightSuper, RGUI), KEY(LeftSuper, LGUI), KEY(Mouse0, UNKNOWN), KEY(Mouse1, UNKNOWN),
    KEY(Mouse2, UNKNOWN), KEY(Mouse3, UNKNOWN), KEY(Mouse4, UNKNOWN), KEY(WheelUp, UNKNOWN), KEY(WheelDown, UNKNOWN),
    KEY(JoystickButton0, UNKNOWN), KEY(JoystickButton1, UNKNOWN), KEY(JoystickButton2, UNKNOWN),
    KEY(JoystickButton3, UNKNOWN), KEY(JoystickButton4, UNKNOWN), KEY(JoystickButton5, UNKNOWN),
    KEY(JoystickButton6, UNKNOWN), KEY(JoystickButton7, UNKNOWN), KEY(JoystickButton8, UNKNOWN),
    KEY(JoystickButton9, UNKNOWN),
};
#undef KEY
// clang-format on

template <class Value>
const KeyInfo* FindKey(Value KeyInfo::*column, Value value) {
    // The member pointer serves as the projection, so only that column is compared; the first
    // match wins.
    const KeyInfo* found = std::ranges::find(Keys, value, column);
    return found == std::end(Keys) ? nullptr : found;
}

}  // namespace

std::span<const KeyCode> AllKeyCodes() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const std::vector<KeyCode> all = [] {
        std::vector<KeyCode> keys;
        for (const KeyInfo& info : Keys) keys.push_back(info.key);
        return keys;
    }();
    return all;
}

std::string_view KeyName(KeyCode key) {
    const KeyInfo* info = FindKey(&KeyInfo::key, key);
    return info ? info->name : "None";
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    // The table has no row for None, yet KeyName can return this name, so it must be readable
    // again. An unknown name gives nullopt instead, which lets callers tell the two apart.
    if (name == "None") return KeyCode::None;
    const KeyInfo* info = FindKey(&KeyInfo::name, name);
    return info ? std::optional(info->key) : std::nullopt;
}

KeyCode input::KeyFromScancode(int scancode) {
    // Many rows hold UNKNOWN. Without this check the search would stop at the first of them and
    // report Mouse0.
    if (scancode == SDL_SCANCODE_UNKNOWN) return KeyCode::None;
    const KeyInfo* info = FindKey(&KeyInfo::scancode, static_cast<SDL_Scancode>(scancode));
    return info ? info->key : KeyCode::None;
}

}  // namespace engine
