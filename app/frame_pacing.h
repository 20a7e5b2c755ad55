// The pace of the game: every motion is counted in frames, so the wait
// between two flips sets the speed of everything.
#pragma once

#include <cstdint>

namespace app {

constexpr int32_t FrameRate = 60;

// Sleeps until more than 1000 / framesPerSecond ms have passed since the last
// flip, at least once and in one sleep where the platform's sleep is exact,
// then shows the frame.
void waitFrame(int32_t framesPerSecond);

} // namespace app
