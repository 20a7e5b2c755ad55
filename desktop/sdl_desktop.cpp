#include "platform/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "desktop/desktop_part.h"
#include "desktop/display_scale.h"

namespace {

// The primary desktop's size in real pixels; the usable part and the scale
// of the display the window is on.
int32_t width = 0;
int32_t height = 0;
SDL_Rect usable{};
float scale = 1.0f;

bool onWayland() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "wayland") == 0;
}

// On Wayland SDL counts a display in the compositor's logical units, and
// lists the output's real size as its largest mode: the ratio of the two is
// the output's scale. Elsewhere SDL counts real pixels, and the largest
// mode may be one the display is not in.
float pixelsPerUnit(int32_t display) {
    SDL_DisplayMode desktop{}, largest{};
    if (!onWayland() || SDL_GetDesktopDisplayMode(display, &desktop) != 0 ||
        SDL_GetDisplayMode(display, 0, &largest) != 0 || desktop.w <= 0) {
        return 1.0f;
    }
    return std::max(1.0f, float(largest.w) / float(desktop.w));
}

int32_t inPixels(int units, float perUnit) {
    return int32_t(float(units) * perUnit + 0.5f);
}

void examineDisplay(int32_t display) {
    const float perUnit = pixelsPerUnit(display);
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(display, &bounds) == 0) {
        usable = {inPixels(bounds.x, perUnit), inPixels(bounds.y, perUnit),
                  inPixels(bounds.w, perUnit), inPixels(bounds.h, perUnit)};
    }
    scale = onWayland() ? perUnit : desktop::displayScaleOf(display);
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
    const float perUnit = pixelsPerUnit(0);
    width = inPixels(mode.w, perUnit);
    height = inPixels(mode.h, perUnit);
    usable = {0, 0, width, height};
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
