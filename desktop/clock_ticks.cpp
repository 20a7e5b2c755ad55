#include "platform/clock.h"

#include <cerrno>
#include <ctime>

namespace platform {

namespace {

constexpr int64_t NanosecondsPerMillisecond = 1000000;
constexpr int64_t NanosecondsPerSecond = 1000000000;

int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * NanosecondsPerSecond + now.tv_nsec;
}

} // namespace

// Milliseconds since the system started, wrapping after 2^32 ms as the frame
// pacing expects.
uint32_t clockMilliseconds() {
    return static_cast<uint32_t>(monotonicNanoseconds() / NanosecondsPerMillisecond);
}

// The clock ticks once a millisecond and a sleep ends on a tick, as on a
// system whose timer runs at 1 ms: the frame pacing then wakes just as its
// budget is used up, and a late wake-up in the middle of a frame's sleeps
// does not push the later ones back. The wake-up is absolute, so the time
// between the clock reading and the sleep is not added on.
void sleepMilliseconds(uint32_t ms) {
    const int64_t tick = monotonicNanoseconds() / NanosecondsPerMillisecond + ms;
    const int64_t due = tick * NanosecondsPerMillisecond;
    const timespec until{static_cast<time_t>(due / NanosecondsPerSecond),
                         static_cast<long>(due % NanosecondsPerSecond)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

} // namespace platform
