#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/options.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl_window.h"
#include "engine/scene/world.h"

// Last, because it brings in X11's macros.
#include <SDL_syswm.h>

namespace engine {

namespace {

constexpr int MinimumWidth = 640;
constexpr int MinimumHeight = 360;

SDL_Window* window = nullptr;

/// Made while the window's first user is being constructed, so that the window outlives every user.
struct WindowCloser : System {
    ~WindowCloser() override { Window::Close(); }
};

[[noreturn]] void FailToOpen() {
    const std::string message = fmt::format("Cannot open a window; is a display running? ({})", SDL_GetError());
    SDL_Quit();
    throw std::runtime_error(message);
}

}  // namespace

SDL_Window* platform::SdlWindow() {
    return window;
}

void Window::Open() {
    if (window) return;

    // The renderer draws through GLX, which Wayland desktops offer through their X server.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen();
    // Gamepads are optional: the game is playable when this fails.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (Screen::IsFullscreen()) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(Options().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                              Screen::Height(), flags);
    if (!window) FailToOpen();

    SDL_SetWindowMinimumSize(window, std::min(MinimumWidth, Screen::Width()),
                             std::min(MinimumHeight, Screen::Height()));
    platform::ApplyCursor();
    SystemOf<WindowCloser>();
}

void Window::Close() {
    if (!window) return;
    SDL_DestroyWindow(window);
    window = nullptr;
    SDL_Quit();
}

bool Window::IsOpen() {
    return window != nullptr;
}

void* Window::NativeHandle() {
    Open();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) {
        throw std::runtime_error(fmt::format("Cannot draw into the window ({})", SDL_GetError()));
    }
    return reinterpret_cast<void*>(info.info.x11.window);
}

bool Window::HasFocus() {
    return !window || (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

}  // namespace engine
