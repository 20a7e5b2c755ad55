#include <windows.h>

#include <timeapi.h>

#include <SDL.h>

#include "desktop/counter_clock.h"
#include "platform/clock.h"

// The clock on Windows: the performance counter, from the first reading on.
// Windows ends a sleep on a tick of its system timer, every 15.6 ms unless
// a program asks for finer ones; the game asks for 1 ms ticks from its first
// sleep until it ends. A sleep to a moment inside a millisecond uses a
// high-resolution waitable timer where the system has one.

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace platform {

namespace {

constexpr int64_t HundredNanosecondsPerMicrosecond = 10;

class FineTimer {
  public:
    FineTimer() { timeBeginPeriod(1); }
    ~FineTimer() { timeEndPeriod(1); }
    FineTimer(const FineTimer&) = delete;
    FineTimer& operator=(const FineTimer&) = delete;
};

// A waitable timer, high-resolution where the system offers one.
class WaitTimer {
  public:
    WaitTimer()
        : handle(CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                        TIMER_ALL_ACCESS)) {
        if (handle == nullptr) {
            handle = CreateWaitableTimerW(nullptr, TRUE, nullptr);
        }
    }
    ~WaitTimer() {
        if (handle != nullptr) {
            CloseHandle(handle);
        }
    }
    WaitTimer(const WaitTimer&) = delete;
    WaitTimer& operator=(const WaitTimer&) = delete;
    HANDLE handle;
};

void holdFineTicks() {
    static const FineTimer fineTimer;
}

} // namespace

uint64_t clockMicroseconds() {
    return desktop::counterMicroseconds();
}

uint32_t clockMilliseconds() {
    return desktop::counterMilliseconds();
}

void sleepMilliseconds(uint32_t ms) {
    holdFineTicks();
    SDL_Delay(ms);
}

// The timer may fire a little early on a coarse system; the rest is slept
// again, so the sleep never ends before its moment.
void sleepUntilMicroseconds(uint64_t moment) {
    holdFineTicks();
    static const WaitTimer timer;
    for (uint64_t now = clockMicroseconds(); now < moment; now = clockMicroseconds()) {
        const auto left = static_cast<int64_t>(moment - now);
        if (timer.handle == nullptr) {
            SDL_Delay(static_cast<uint32_t>((left + desktop::MicrosecondsPerMillisecond - 1) /
                                            desktop::MicrosecondsPerMillisecond));
            continue;
        }
        LARGE_INTEGER due{};
        due.QuadPart = -left * HundredNanosecondsPerMicrosecond; // relative
        SetWaitableTimer(timer.handle, &due, 0, nullptr, nullptr, FALSE);
        WaitForSingleObject(timer.handle, INFINITE);
    }
}

} // namespace platform
