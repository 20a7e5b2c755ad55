#include "app/paced_host.h"

#include <cmath>

#include "app/frame_loop.h"
#include "app/frame_pacing.h"
#include "app/start_up.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "state/state.h"

namespace app {

// A frame is due for every whole period since the mark, and the mark steps
// on by exactly those periods, not to the refresh's time: refreshes seldom
// fall on the period (at 60 Hz they come 16.67 ms apart, at 144 Hz 7 ms,
// at 40 Hz 25 ms), and stepping the mark keeps the lateness of a frame from
// adding up, so frames come 17 ms apart on average at any refresh rate. At
// 60 Hz and above one frame is due at most, unless a refresh comes late; on
// a slower display, or after a refresh the page was too busy for, the frames
// due all run. More than a few due follow a stall (a message box, a held
// menu, a hidden page): one frame runs, the marks start afresh from its
// time, and the time lost is not made up.
static int32_t framesDue(double now) {
    const double periods = std::floor((now - state.shell.pacedFrameMark) / PacedFramePeriod);
    if (periods > MostFramesPerRefresh) {
        state.shell.pacedFrameMark = now;
        return 1;
    }
    const auto due = static_cast<int32_t>(periods);
    state.shell.pacedFrameMark += due * PacedFramePeriod;
    return due;
}

// Every frame due runs whole, the composition and its sound cue included,
// so the game stays frame for frame the same; only the last is shown, as
// the display shows one picture a refresh.
int32_t paceRefresh(double now) {
    if (platform::windowHeld()) {
        return 0;
    }
    const int32_t due = framesDue(now);
    if (due == 0) {
        return 0;
    }
    for (int32_t frame = 0; frame < due; ++frame) {
        runFrame();
    }
    presentFrame();
    state.shell.lastFrameMark = platform::clockMilliseconds();
    continueStartUp();
    return due;
}

} // namespace app
