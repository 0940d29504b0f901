#pragma once

struct SDL_Window;

namespace engine::platform {

/// The open window, or null. For the platform and input layers only.
SDL_Window* SdlWindow();

/// Makes a window that has just opened, or a changed wish, take effect on the real pointer.
void ApplyCursor();

}  // namespace engine::platform
