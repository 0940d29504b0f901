// X11's macros clash with the graphics library's names, so this file includes nothing of it.
#include "engine/render/gpu/device.h"

#include <GL/glx.h>

#include <cstring>

namespace engine::gpu {
namespace {

bool ProbeForSoftwareDriver() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    unsigned int accelerated = 1;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (extensions && std::strstr(extensions, "GLX_MESA_query_renderer")) {
        const auto query = reinterpret_cast<PFNGLXQUERYRENDERERINTEGERMESAPROC>(
            glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXQueryRendererIntegerMESA")));
        query(display, DefaultScreen(display), 0, GLX_RENDERER_ACCELERATED_MESA, &accelerated);
    }
    XCloseDisplay(display);
    return accelerated == 0;
}

}  // namespace

bool IsSoftwareDriver() {
    static const bool software = ProbeForSoftwareDriver();
    return software;
}

}  // namespace engine::gpu
