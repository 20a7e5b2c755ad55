#include <initializer_list>

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/shell_internal.h"

namespace platform {

// Without direct rendering (a virtual or remote X display) SDL's
// accelerated renderer is Mesa's software rasteriser: each present then
// takes milliseconds, its code generator alone holds about 100 MB and
// starting it delays the first frame by half a second. SDL's own software
// renderer with its shared-memory framebuffer is much cheaper there.
static bool directRendering(SDL_Window* target) {
    Display* display = xDisplayOf(target);
    if (display == nullptr) {
        return true;
    }
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, firstEvent = 0, firstError = 0;
        if (XQueryExtension(display, extension, &opcode, &firstEvent, &firstError)) {
            return true;
        }
    }
    return false;
}

// The accelerated renderer where the display has one, the software one
// otherwise and as the fallback. No vsync: the game paces itself, and a
// present that waited for the next refresh would stretch every 17 ms frame
// to two refreshes.
SDL_Renderer* createRenderer(SDL_Window* target) {
    SDL_Renderer* made = nullptr;
    if (directRendering(target)) {
        made = SDL_CreateRenderer(target, -1, SDL_RENDERER_ACCELERATED);
    }
    if (made == nullptr) {
        made = SDL_CreateRenderer(target, -1, SDL_RENDERER_SOFTWARE);
    }
    return made;
}

Display* xDisplayOf(SDL_Window* target) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (target == nullptr || SDL_GetWindowWMInfo(target, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    return info.info.x11.display;
}

} // namespace platform
