// The stand-in's alarm: a one-shot timer that the game's thread re-arms
// every frame without waking the thread that waits on it, so that the
// stand-in sleeps through every frame that comes in time. A timerfd on
// Linux (late_timer_fd.cpp), a waitable timer on Windows
// (windows_late_timer.cpp).
#pragma once

#include <chrono>

namespace desktop {

bool openLateTimer();
// Rings once `after` from now, in place of any earlier ringing not yet due.
void armLateTimer(std::chrono::nanoseconds after);
// Blocks until the timer rings; false when it cannot be waited on.
bool awaitLateTimer();
void closeLateTimer();

} // namespace desktop
