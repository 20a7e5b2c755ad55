// The millisecond clock and the short sleep of the frame pacing.
#pragma once

#include <cstdint>

namespace platform {

uint32_t clockMilliseconds();
void sleepMilliseconds(uint32_t ms);

} // namespace platform
