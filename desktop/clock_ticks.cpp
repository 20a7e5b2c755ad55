#include "platform/clock.h"

#include <cerrno>
#include <ctime>

namespace platform {

namespace {

constexpr int64_t NanosecondsPerMicrosecond = 1000;
constexpr int64_t MicrosecondsPerMillisecond = 1000;
constexpr int64_t NanosecondsPerSecond = 1000000000;

int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * NanosecondsPerSecond + now.tv_nsec;
}

} // namespace

// Microseconds since the system started.
uint64_t clockMicroseconds() {
    return static_cast<uint64_t>(monotonicNanoseconds() / NanosecondsPerMicrosecond);
}

// Milliseconds since the system started, wrapping after 2^32 ms as the frame
// pacing expects.
uint32_t clockMilliseconds() {
    return static_cast<uint32_t>(clockMicroseconds() / MicrosecondsPerMillisecond);
}

// The wake-up is absolute, so the time between the clock reading and the
// sleep is not added on, and a signal that ends the sleep early only
// resumes it.
void sleepUntilMicroseconds(uint64_t moment) {
    const auto due = static_cast<int64_t>(moment) * NanosecondsPerMicrosecond;
    const timespec until{static_cast<time_t>(due / NanosecondsPerSecond),
                         static_cast<long>(due % NanosecondsPerSecond)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

// The clock ticks once a millisecond and a sleep ends on a tick, as on a
// system whose timer runs at 1 ms: a late wake-up in the middle of a held
// frame's sleeps does not push the later ones back.
void sleepMilliseconds(uint32_t ms) {
    const uint64_t tick = clockMicroseconds() / MicrosecondsPerMillisecond + ms;
    sleepUntilMicroseconds(tick * MicrosecondsPerMillisecond);
}

} // namespace platform
