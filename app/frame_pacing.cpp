#include "app/frame_pacing.h"

#include "app/shell_state.h"
#include "draw/back_buffer.h"
#include "platform/clock.h"
#include "platform/screen.h"

namespace app {

// The elapsed time is an unsigned 32-bit difference, so the wrap of the clock
// after 2^32 ms does no harm. At least one sleep happens even when the frame
// already took longer than its budget, and time lost is not made up later.
// Raising the timer resolution around the sleeps has no call of its own
// here: the platform's sleep always ends on a tick of its 1 ms clock. The
// finished picture is handed over before the wait, so that whatever the
// platform does to ready it (scaling it to the desktop) is done while the
// frame waits, not added to its period.
void waitFrame(int32_t framesPerSecond) {
    platform::stageScreen(draw::backBuffer);
    const uint32_t budget = static_cast<uint32_t>(1000 / framesPerSecond);
    uint32_t now = 0;
    do {
        platform::sleepMilliseconds(1);
        now = platform::clockMilliseconds();
    } while (now - lastFrameMark <= budget);
    platform::flipScreen();
    lastFrameMark = platform::clockMilliseconds();
}

} // namespace app
