#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

#include "desktop/late_timer.h"

namespace desktop {

namespace {

int lateTimer = -1;

} // namespace

bool openLateTimer() {
    lateTimer = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    return lateTimer >= 0;
}

void armLateTimer(std::chrono::nanoseconds after) {
    itimerspec due{};
    due.it_value.tv_sec = static_cast<time_t>(after.count() / 1000000000);
    due.it_value.tv_nsec = static_cast<long>(after.count() % 1000000000);
    timerfd_settime(lateTimer, 0, &due, nullptr);
}

bool awaitLateTimer() {
    uint64_t expirations = 0;
    return read(lateTimer, &expirations, sizeof expirations) > 0;
}

void closeLateTimer() {
    close(lateTimer);
    lateTimer = -1;
}

} // namespace desktop
