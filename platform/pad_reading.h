// What a backend keeps of each pad it read, and the answers the contract's
// gamepadButton and gamepadAxis give from it, the same on every platform.
#pragma once

#include <cstdint>

#include "platform/gamepad.h"

namespace platform {

struct PadReading {
    int32_t buttons[PadButtons];
    int32_t axes[PadAxes];
};

// 0 for an empty slot (null) and for a button or axis the contract lacks.
inline int32_t readingButton(const PadReading* reading, int32_t button) {
    return reading != nullptr && button >= 0 && button < PadButtons ? reading->buttons[button] : 0;
}

inline int32_t readingAxis(const PadReading* reading, int32_t axis) {
    return reading != nullptr && axis >= 0 && axis < PadAxes ? reading->axes[axis] : 0;
}

} // namespace platform
