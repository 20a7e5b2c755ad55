#include "platform/desktop.h"

#include <vector>

#include <SDL.h>

namespace platform {

namespace {

struct DesktopSize {
    int32_t width, height;
};

std::vector<DesktopSize> desktops;

} // namespace

// SDL numbers the primary display 0.
void examineDesktops() {
    desktops.clear();
    const int count = SDL_GetNumVideoDisplays();
    for (int index = 0; index < count; index++) {
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(index, &mode) != 0) {
            mode.w = 0;
            mode.h = 0;
        }
        desktops.push_back({mode.w, mode.h});
    }
}

int32_t desktopWidth(int32_t desktop) {
    return desktop >= 0 && size_t(desktop) < desktops.size() ? desktops[size_t(desktop)].width : 0;
}

int32_t desktopHeight(int32_t desktop) {
    return desktop >= 0 && size_t(desktop) < desktops.size() ? desktops[size_t(desktop)].height : 0;
}

} // namespace platform
