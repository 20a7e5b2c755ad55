#include "desktop/direct_rendering.h"

#include <initializer_list>

#include <SDL.h>
#include <SDL_syswm.h>

#include "desktop/x_display.h"

namespace {

// Without direct rendering (a virtual or remote X display) a GL texture is
// drawn by Mesa's software rasteriser: each present then takes
// milliseconds, its code generator alone holds about 100 MB and starting it
// delays the first frame by half a second.
bool directRendering(SDL_Window* window) {
    Display* display = desktop::xDisplayOf(window);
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

} // namespace

namespace desktop {

// Left to itself, SDL puts the window's framebuffer on a GL texture when it
// can make a GL renderer at all; the X server's shared memory is cheaper
// where GL would not run on the graphics card. SDL reads the choice once,
// when it makes its first window framebuffer.
void chooseFramebuffer(SDL_Window* window) {
    if (window != nullptr && !directRendering(window)) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

} // namespace desktop
