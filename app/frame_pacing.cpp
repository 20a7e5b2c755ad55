#include "app/frame_pacing.h"

#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "present/compose.h"
#include "state/state.h"

namespace app {

// What is left of the budget at clock reading `now`: the wait ends at the
// first reading more than `budget` ms after the last flip, so one sleep to
// that reading ends it with a single wake-up. The elapsed time is an
// unsigned 32-bit difference, so the wrap of the clock after 2^32 ms does
// no harm. A frame that already took its budget still sleeps 1 ms, and time
// lost is not made up later.
static uint32_t restOfBudget(uint32_t now, uint32_t budget) {
    const uint32_t elapsed = now - state.shell.lastFrameMark;
    return elapsed <= budget ? budget + 1 - elapsed : 1;
}

// Raising the timer resolution around the sleep has no call of its own
// here: the platform's sleep ends on a tick of its 1 ms clock. A sleep that
// ends early is followed by another for the rest. The finished picture is
// handed over before the wait, so that whatever the platform does to ready
// it (scaling it to the desktop) is done while the frame waits, not added
// to its period. So is the sound of the frames ahead, the frame's own cue
// at its head.
void waitFrame(int32_t framesPerSecond) {
    present::stageFrame();
    platform::feedSound();
    const uint32_t budget = static_cast<uint32_t>(1000 / framesPerSecond);
    uint32_t now = platform::clockMilliseconds();
    do {
        platform::sleepMilliseconds(restOfBudget(now, budget));
        now = platform::clockMilliseconds();
    } while (now - state.shell.lastFrameMark <= budget);
    platform::flipScreen();
    state.shell.lastFrameMark = platform::clockMilliseconds();
}

} // namespace app
