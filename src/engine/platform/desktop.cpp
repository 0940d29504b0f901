/*
 * Reaches the clipboard and the address opener through SDL while a window is open, and does
 * without the desktop otherwise.
 */
#include "engine/platform/desktop.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/platform/window.h"

namespace engine {

namespace {

std::string privateClipboard;

}  // namespace

std::string Clipboard::Text() {
    if (!Window::IsOpen()) return privateClipboard;
    // SDL allocates this text, so it must be released with SDL_free after copying.
    char* shared = SDL_GetClipboardText();
    std::string text = shared ? shared : "";
    SDL_free(shared);
    return text;
}

void Clipboard::SetText(std::string_view text) {
    privateClipboard = text;
    if (Window::IsOpen()) SDL_SetClipboardText(privateClipboard.c_str());
}

bool OpenUrl(std::string_view url) {
    // The desktop's opener would also run local files, and addresses can come from a server.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("Refusing to open '{}': not a web or mail address", url);
        return false;
    }
    Log::Info("Opening {}", url);
    if (Window::IsOpen() && SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
