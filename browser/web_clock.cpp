#include "platform/clock.h"

#include <emscripten/emscripten.h>

namespace platform {

namespace {

constexpr double MicrosecondsPerMillisecond = 1000.0;

} // namespace

uint32_t clockMilliseconds() {
    return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now()));
}

uint64_t clockMicroseconds() {
    return static_cast<uint64_t>(emscripten_get_now() * MicrosecondsPerMillisecond);
}

// A page's script cannot sleep; the page's frames are paced by the display's
// refreshes instead, and these waits are only there for the contract's sake.
void sleepMilliseconds(uint32_t ms) {
    const double end = emscripten_get_now() + ms;
    while (emscripten_get_now() < end) {
    }
}

void sleepUntilMicroseconds(uint64_t moment) {
    while (clockMicroseconds() < moment) {
    }
}

} // namespace platform
