#include "platform/desktop.h"

#include <SDL.h>

namespace platform {

namespace {

int32_t width = 0;
int32_t height = 0;

} // namespace

// SDL numbers the primary display 0; without one the desktop has no size.
void examineDesktops() {
    SDL_DisplayMode mode{};
    if (SDL_GetNumVideoDisplays() < 1 || SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        mode.w = 0;
        mode.h = 0;
    }
    width = mode.w;
    height = mode.h;
}

int32_t desktopWidth() {
    return width;
}

int32_t desktopHeight() {
    return height;
}

} // namespace platform
