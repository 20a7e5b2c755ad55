#include <SDL.h>

#include "desktop/counter_clock.h"
#include "platform/clock.h"

// The portable clock: SDL's high-resolution counter, from the first reading
// on, and SDL's sleep. A sleep may end up to a scheduler tick late, which
// the frame pacing then adds to the frame.

namespace platform {

uint64_t clockMicroseconds() {
    return desktop::counterMicroseconds();
}

uint32_t clockMilliseconds() {
    return desktop::counterMilliseconds();
}

void sleepMilliseconds(uint32_t ms) {
    SDL_Delay(ms);
}

// SDL sleeps in whole milliseconds: the sleep is cut to the last whole one
// before the moment, and the part of a millisecond left is slept as one
// more, so it never ends early.
void sleepUntilMicroseconds(uint64_t moment) {
    for (uint64_t now = clockMicroseconds(); now < moment; now = clockMicroseconds()) {
        const uint64_t left = moment - now;
        SDL_Delay(static_cast<uint32_t>(left < desktop::MicrosecondsPerMillisecond
                                            ? 1
                                            : left / desktop::MicrosecondsPerMillisecond));
    }
}

} // namespace platform
