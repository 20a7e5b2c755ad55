#include "platform/clock.h"

#include <sys/prctl.h>

#include <SDL.h>

namespace platform {

// Wraps after 2^32 ms, as the frame pacing expects.
uint32_t clockMilliseconds() {
    return SDL_GetTicks();
}

// The frame pacing sleeps in 1 ms steps. Linux lets a sleep run late by the
// thread's timer slack (50 us by default) to bunch wake-ups together; the
// late part adds up across a frame's sleeps, so the slack is set to its
// least at the first sleep, as a raised timer resolution would.
void sleepMilliseconds(uint32_t ms) {
    static const bool exactTimers = prctl(PR_SET_TIMERSLACK, 1UL) == 0;
    (void)exactTimers;
    SDL_Delay(ms);
}

} // namespace platform
