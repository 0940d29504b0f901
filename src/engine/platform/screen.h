#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// The drawing area, in pixels. Without a window it has the size given on the command line.
/// The size only changes between frames, so comparing it with the last frame's finds a resize.
class Screen {
public:
    static int Width();
    static int Height();
    static glm::vec2 Size();
    static float Aspect();
    static float Dpi();

    /// Asks for another size; it shows at the start of a later frame.
    static void Resize(int width, int height);

    static bool IsFullscreen();
    static void SetFullscreen(bool fullscreen);

    /// Records the size that the window system reported. Called by the input system only.
    static void ReportSize(int width, int height);
};

}  // namespace engine
