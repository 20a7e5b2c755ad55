#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>
#if defined(__linux__)
#include <pthread.h>
#endif

#include "desktop/late_timer.h"
#include "desktop/sound_outputs.h"

namespace {

using namespace std::chrono_literals;

// Frames come every 17 ms. A frame this late has the stand-in hand the
// sound over instead, every StandInPeriod (as often as the sound server
// asks for more), until the frames come back. Both outputs hold 46 ms or
// less, so the stand-in comes in time even with its own wake-up late.
constexpr auto LateFrame = 22ms;
constexpr auto StandInPeriod = 11ms;

void (*handOverLate)() = nullptr;
std::atomic<bool> closing{false};
std::thread standIn;

void standInForLateFrames() {
    while (desktop::awaitLateTimer() && !closing) {
        handOverLate();
        desktop::armLateTimer(StandInPeriod);
    }
}

// Named for the thread lists of the benches and the tests.
void nameStandIn() {
#if defined(__linux__)
    pthread_setname_np(standIn.native_handle(), "GlintfallSound");
#endif
}

} // namespace

namespace desktop {

// Without a timer or a thread the sound still plays from the frames.
void startStandIn(void (*handOver)()) {
    if (!openLateTimer()) {
        return;
    }
    handOverLate = handOver;
    closing = false;
    try {
        standIn = std::thread(standInForLateFrames);
    } catch (const std::system_error&) {
        closeLateTimer();
        return;
    }
    nameStandIn();
}

void standInPutOff() {
    if (standIn.joinable()) {
        armLateTimer(LateFrame);
    }
}

void stopStandIn() {
    if (!standIn.joinable()) {
        return;
    }
    closing = true;
    armLateTimer(1ns);
    standIn.join();
    closeLateTimer();
}

} // namespace desktop
