#include "engine/platform/screen.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/options.h"
#include "engine/input/input_queue.h"
#include "engine/platform/sdl_window.h"

namespace engine {

namespace {

constexpr float DefaultDpi = 96.0f;

bool isFullscreen = false;

}  // namespace

int Screen::Width() {
    return Options().width;
}

int Screen::Height() {
    return Options().height;
}

glm::vec2 Screen::Size() {
    return {Width(), Height()};
}

float Screen::Aspect() {
    return Size().x / Size().y;
}

float Screen::Dpi() {
    SDL_Window* window = platform::SdlWindow();
    float dpi = 0.0f;
    if (window) SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, &dpi, nullptr);
    return dpi > 0.0f ? dpi : DefaultDpi;
}

void Screen::Resize(int width, int height) {
    InputQueue::Resize(width, height);
}

bool Screen::IsFullscreen() {
    return isFullscreen;
}

void Screen::SetFullscreen(bool fullscreen) {
    isFullscreen = fullscreen;
    if (SDL_Window* window = platform::SdlWindow()) {
        SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

void Screen::ReportSize(int width, int height) {
    Options().width = std::max(width, 1);
    Options().height = std::max(height, 1);
}

}  // namespace engine
