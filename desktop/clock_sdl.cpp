#include <SDL.h>

#include "platform/clock.h"

// The portable clock: SDL's millisecond count and its sleep. A sleep may end
// up to a scheduler tick late, which the frame pacing then adds to the
// frame.

namespace platform {

uint32_t clockMilliseconds() {
    return SDL_GetTicks();
}

void sleepMilliseconds(uint32_t ms) {
    SDL_Delay(ms);
}

} // namespace platform
