#include <windows.h>

#include "desktop/late_timer.h"

namespace desktop {

namespace {

HANDLE lateTimer = nullptr;

} // namespace

// A synchronisation timer: its ringing releases the one waiting thread and
// resets it.
bool openLateTimer() {
    lateTimer = CreateWaitableTimerW(nullptr, FALSE, nullptr);
    return lateTimer != nullptr;
}

// A due time below zero counts from now, in steps of 100 ns.
void armLateTimer(std::chrono::nanoseconds after) {
    LARGE_INTEGER due{};
    due.QuadPart = -static_cast<LONGLONG>(after.count() / 100 + 1);
    SetWaitableTimer(lateTimer, &due, 0, nullptr, nullptr, FALSE);
}

bool awaitLateTimer() {
    return WaitForSingleObject(lateTimer, INFINITE) == WAIT_OBJECT_0;
}

void closeLateTimer() {
    CloseHandle(lateTimer);
    lateTimer = nullptr;
}

} // namespace desktop
