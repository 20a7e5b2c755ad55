// The game's pace on a host that cannot wait: a page is called back once
// per refresh of the display, at whatever rate the display, the browser or
// its power saving choose (30, 50, 60, 144 Hz and more). Each refresh is
// offered here and runs the frames whose time has come, so the game keeps
// the same speed against the clock on every display.
#pragma once

#include <cstdint>

namespace app {

// The shortest frame of the desktop's wait, in milliseconds: more than 16
// whole milliseconds of its clock since the last frame.
constexpr double PacedFramePeriod = 17.0;

// The most frames one refresh catches up on; a refresh later than that
// follows a stall, and the time lost in it is not made up.
constexpr int32_t MostFramesPerRefresh = 4;

// One refresh of the display at time `now` (ms on the display's clock): runs
// the frames that are due and shows the last of them, then the next step of
// the start-up while one is left; nothing while the platform holds the game
// still. Returns the number of frames run.
int32_t paceRefresh(double now);

} // namespace app
