// The gamepads as a second way to hold the control groups of the keys: which
// groups any connected pad holds in the last gamepad snapshot.
#pragma once

#include <cstdint>

namespace app {

// A stick counts only past half of its travel, either way.
constexpr int32_t StickThreshold = 16384;

// Reads the groups out of the snapshot that platform::readGamepads took.
void takePadHold();

} // namespace app
