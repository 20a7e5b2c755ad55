// The game's pace on a host that cannot wait: a page is called back once
// per refresh of the display, at 60, 120, 144 Hz or more. Each refresh is
// offered here and runs one frame only when the desktop's wait would have
// ended, so the game keeps the same speed on every display.
#pragma once

namespace app {

// The shortest frame of the desktop's wait, in milliseconds: more than 16
// whole milliseconds of its clock since the last frame.
constexpr double PacedFramePeriod = 17.0;

// One refresh of the display at time `now` (ms on the display's clock): runs
// and shows one frame when one is due, then the next step of the start-up
// while one is left; nothing while the platform holds the game still.
void paceRefresh(double now);

} // namespace app
