#include "platform/clock.h"

#include <emscripten/emscripten.h>

namespace platform {

uint32_t clockMilliseconds() {
    return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now()));
}

// A page's script cannot sleep; the page's frames are paced by the display's
// refreshes instead, and this wait is only there for the contract's sake.
void sleepMilliseconds(uint32_t ms) {
    const double end = emscripten_get_now() + ms;
    while (emscripten_get_now() < end) {
    }
}

} // namespace platform
