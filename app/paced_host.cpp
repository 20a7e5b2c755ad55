#include "app/paced_host.h"

#include <limits>

#include "app/frame_loop.h"
#include "app/frame_pacing.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace app {

double pacedFrameMark = -std::numeric_limits<double>::infinity();

// A frame is due once a whole period has passed since the mark. The mark
// then steps on by exactly one period, not to the refresh's time, because
// refreshes seldom fall on the period: at 60 Hz they come 16.67 ms apart,
// at 144 Hz 7 ms apart, and a frame started on the first refresh after its
// time is up to one refresh late. Stepping the mark keeps that lateness from
// adding up, so frames come 17 ms apart on average at any refresh rate; at
// most one frame runs per refresh. A frame more than a whole period late (a
// stall, a message box, a held menu) restarts the marks from its own time:
// time lost is not made up.
void paceRefresh(double now) {
    if (platform::windowHeld() != 0 || now - pacedFrameMark < PacedFramePeriod) {
        return;
    }
    runFrame();
    presentFrame();
    const bool onTime = now - pacedFrameMark < 2 * PacedFramePeriod;
    pacedFrameMark = onTime ? pacedFrameMark + PacedFramePeriod : now;
    lastFrameMark = platform::clockMilliseconds();
}

} // namespace app
