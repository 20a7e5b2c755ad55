// The gamepads as a second way to hold the control groups of the keys: which
// groups any connected pad holds in the last gamepad snapshot.
#pragma once

#include <cstdint>

namespace app {

// A stick counts only past half of its travel, either way.
constexpr int32_t StickThreshold = 16384;

// 1 while some pad holds the group, 0 otherwise.
struct PadHoldRecord {
    int32_t moveLeft;  // d-pad left or stick left
    int32_t moveRight; // d-pad right or stick right
    int32_t drop;      // d-pad down or stick down
    int32_t rotateCcw; // the east face button
    int32_t rotateCw;  // the south face button
    int32_t start;     // Start, pressed at the title
    int32_t pause;     // Start, pressed during a game
    int32_t sound;     // Back
};

extern PadHoldRecord PadHold;

// Reads the groups out of the snapshot that platform::readGamepads took.
void takePadHold();

} // namespace app
