// The millisecond clock of the frame pacing and the game's seed, the finer
// clock that times the frame's work, and the sleeps.
#pragma once

#include <cstdint>

namespace platform {

uint32_t clockMilliseconds();
void sleepMilliseconds(uint32_t ms);
// Microseconds on the millisecond clock's own time line: the millisecond
// clock reads the low 32 bits of this count divided by 1000, so a moment
// taken on one is a moment on the other. It does not wrap.
uint64_t clockMicroseconds();
// Sleeps until clockMicroseconds reaches `moment`; returns at once when it
// has. A platform may wake a little late, never early.
void sleepUntilMicroseconds(uint64_t moment);

} // namespace platform
