#include <windows.h>

#include <timeapi.h>

#include <SDL.h>

#include "platform/clock.h"

// The clock on Windows: SDL's millisecond count and its sleep, as on other
// systems. Windows ends a sleep on a tick of its system timer, every 15.6 ms
// unless a program asks for finer ones; the frame wait sleeps to the
// millisecond its budget ends on, so the game asks for 1 ms ticks from its
// first sleep until it ends.

namespace platform {

namespace {

class FineTimer {
  public:
    FineTimer() { timeBeginPeriod(1); }
    ~FineTimer() { timeEndPeriod(1); }
    FineTimer(const FineTimer&) = delete;
    FineTimer& operator=(const FineTimer&) = delete;
};

} // namespace

uint32_t clockMilliseconds() {
    return SDL_GetTicks();
}

void sleepMilliseconds(uint32_t ms) {
    static const FineTimer fineTimer;
    SDL_Delay(ms);
}

} // namespace platform
