/*
 * Keeps the game's wishes apart from the finger mode and works out the pointer's real state from
 * both. A lock wished for during finger mode thus takes effect once that mode ends.
 */
#include "engine/platform/cursor.h"

#include <SDL.h>

#include "engine/platform/sdl_window.h"

namespace engine {

namespace {

bool wantsLock = false;
bool wantsVisible = true;
bool isFinger = false;

void Change(bool& setting, bool value) {
    if (setting == value) return;
    setting = value;
    platform::ApplyCursor();
}

}  // namespace

void platform::ApplyCursor() {
    // The settings are kept without a window and take effect at the next call that finds one.
    if (!SdlWindow()) return;
    SDL_SetRelativeMouseMode(Cursor::IsGrabbed() ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(wantsVisible || isFinger ? SDL_ENABLE : SDL_DISABLE);
}

void Cursor::SetLocked(bool locked) {
    Change(wantsLock, locked);
}

bool Cursor::IsLocked() {
    return wantsLock;
}

void Cursor::SetVisible(bool visible) {
    Change(wantsVisible, visible);
}

bool Cursor::IsVisible() {
    return wantsVisible && !wantsLock;
}

bool Cursor::IsGrabbed() {
    return wantsLock && !isFinger;
}

void Cursor::SetActsAsFinger(bool actsAsFinger) {
    Change(isFinger, actsAsFinger);
}

}  // namespace engine
