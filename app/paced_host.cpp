#include "app/paced_host.h"

#include "app/frame_loop.h"
#include "app/frame_pacing.h"
#include "app/shell_state.h"
#include "app/start_up.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace app {

// A frame is due once a whole period has passed since the mark. The mark
// then steps on by exactly one period, not to the refresh's time, because
// refreshes seldom fall on the period: at 60 Hz they come 16.67 ms apart,
// at 144 Hz 7 ms apart, and a frame started on the first refresh after its
// time is up to one refresh late. Stepping the mark keeps that lateness from
// adding up, so frames come 17 ms apart on average at any refresh rate; at
// most one frame runs per refresh. A refresh missed now and then (the page
// too busy for one) leaves the mark behind by less than two periods, and
// the next refreshes take the frame back. A frame two periods late or more
// follows a stall (a message box, a held menu, a hidden page): the marks
// start afresh from its time, and the time lost is not made up.
void paceRefresh(double now) {
    if (platform::windowHeld() || now - pacedFrameMark < PacedFramePeriod) {
        return;
    }
    runFrame();
    presentFrame();
    const bool stalled = now - pacedFrameMark >= 3 * PacedFramePeriod;
    pacedFrameMark = stalled ? now : pacedFrameMark + PacedFramePeriod;
    lastFrameMark = platform::clockMilliseconds();
    continueStartUp();
}

} // namespace app
