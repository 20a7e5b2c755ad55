#include "platform/desktop.h"

#include <SDL.h>

#include "desktop/desktop_part.h"
#include "desktop/display_scale.h"

namespace {

// The primary desktop's size in real pixels; the usable part and the scale
// of the display the window is on.
int32_t width = 0;
int32_t height = 0;
SDL_Rect usable{};
float scale = 1.0f;

void examineDisplay(int32_t display) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(display, &bounds) == 0) {
        usable = bounds;
    }
    scale = desktop::displayScaleOf(display);
}

} // namespace

namespace platform {

// SDL numbers the primary display 0; without one the desktop has no size.
void examineDesktops() {
    SDL_DisplayMode mode{};
    if (SDL_GetNumVideoDisplays() < 1 || SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        mode.w = 0;
        mode.h = 0;
    }
    width = mode.w;
    height = mode.h;
    usable = {0, 0, mode.w, mode.h};
    examineDisplay(0);
}

int32_t desktopWidth() {
    return width;
}

int32_t desktopHeight() {
    return height;
}

int32_t usableWidth() {
    return usable.w;
}

int32_t usableHeight() {
    return usable.h;
}

float displayScale() {
    return scale;
}

} // namespace platform

namespace desktop {

bool scaleChangedOn(int32_t display) {
    const float before = scale;
    examineDisplay(display);
    return scale != before;
}

} // namespace desktop
