#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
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

/// The part of the display that panels and docks leave free, in SDL's coordinates.
SDL_Rect UsableArea() {
    SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) return {};
    return area;
}

/// The wanted size, scaled down as a whole when it does not fit `area`. Room is left for the title bar that a window
/// manager adds above the drawing area.
glm::ivec2 FittedSize(glm::ivec2 wanted, const SDL_Rect& area) {
    constexpr int TitleBarAllowance = 40;
    const glm::ivec2 room(area.w, area.h - TitleBarAllowance);
    if (area.w <= 0 || (wanted.x <= room.x && wanted.y <= room.y)) return wanted;
    const double scale = std::min(static_cast<double>(room.x) / wanted.x, static_cast<double>(room.y) / wanted.y);
    const glm::ivec2 fitted(static_cast<int>(wanted.x * scale), static_cast<int>(wanted.y * scale));
    return glm::max(fitted, glm::min(wanted, glm::ivec2(MinimumWidth, MinimumHeight)));
}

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
    const SDL_Rect area = UsableArea();
    if (Options().fitToDisplay) {
        const glm::ivec2 size = FittedSize({Screen::Width(), Screen::Height()}, area);
        Screen::ReportSize(size.x, size.y);
    }
    // Centred on the usable area rather than the whole display, so that a panel covers no part of it.
    const int x = area.w > 0 ? area.x + std::max(0, (area.w - Screen::Width()) / 2) : SDL_WINDOWPOS_CENTERED;
    const int y = area.h > 0 ? area.y + std::max(0, (area.h - Screen::Height()) / 2) : SDL_WINDOWPOS_CENTERED;
    window = SDL_CreateWindow(Options().title.c_str(), x, y, Screen::Width(), Screen::Height(), flags);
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

int Window::RefreshRate() {
    SDL_DisplayMode mode{};
    const int display = window ? SDL_GetWindowDisplayIndex(window) : -1;
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return std::max(mode.refresh_rate, 0);
}

bool Window::WaitForEvent(double seconds) {
    const int milliseconds = static_cast<int>(std::max(seconds, 0.0) * 1000);
    if (!window) {
        SDL_Delay(static_cast<Uint32>(milliseconds));
        return false;
    }
    // With no event to fill in, the event is left in the queue.
    return SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
}

}  // namespace engine
