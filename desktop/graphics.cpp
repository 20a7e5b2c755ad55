#include <SDL.h>

#include <cstring>

#include "platform/window.h"

namespace platform {

namespace {

// SDL's video drivers that show nothing to a person. SDL falls back to the
// offscreen one by itself when no display can be reached, and a game drawn
// there would run unseen, with no way to end it.
constexpr const char* InvisibleDrivers[] = {"offscreen", "dummy", "evdev"};

#if GLINTFALL_TEST_HOOKS
// Set (as a hint or in the environment) by tests that run the window side
// with no display on purpose; a game built for players has no such switch.
constexpr const char* InvisibleVideoHint = "GLINTFALL_INVISIBLE_VIDEO";

bool invisibleAllowed() {
    return SDL_GetHintBoolean(InvisibleVideoHint, SDL_FALSE);
}
#else
bool invisibleAllowed() {
    return false;
}
#endif

bool showsNothing(const char* driver) {
    for (const char* invisible : InvisibleDrivers) {
        if (std::strcmp(driver, invisible) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// A video driver named in SDL_VIDEODRIVER is honoured as long as it shows
// something.
bool initGraphics() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && (!showsNothing(driver) || invisibleAllowed())) {
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

} // namespace platform
