// The pace of the game: every motion is counted in frames, so the time
// between two flips sets the speed of everything. A frame is shown at the
// first millisecond more than 1000 / framesPerSecond ms after the last
// flip; its work (the keys, the rules, the picture) is done just before
// that moment rather than just after the last flip, so a key pressed
// during the wait is in the very next picture.
#pragma once

#include <cstdint>

namespace app {

constexpr int32_t FrameRate = 60;

// Sleeps until the frame's work is to start: its margin before the frame is
// due. Every pass sleeps here at least once: a frame already due (the first,
// or one after the platform held the game) sleeps 1 ms and is shown as soon
// as its work is done.
void sleepUntilFrameWork(int32_t framesPerSecond);
// Hands the finished picture over, sleeps until the frame is due, shows it
// and marks the time; learns from the frame's work how much margin the
// frames ahead need. A frame whose work ran past its moment is shown late,
// at once; time lost is not made up.
void showFrameWhenDue(int32_t framesPerSecond);

} // namespace app
