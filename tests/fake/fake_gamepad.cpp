// The gamepad part of the recording platform: the pads scripted in
// fake::platform.pads, seen only through the snapshot of the last read.
#include "platform/gamepad.h"
#include "tests/fake/fake_platform.h"

namespace platform {

static_assert(MaxGamepads == 4 && PadButtons == 8 && PadAxes == 2,
              "fake::Pad holds one slot of the gamepad contract");

void initGamepads() {
    fake::platform.calls.emplace_back("initGamepads");
}

// An empty slot reads as a pad with nothing held.
void readGamepads() {
    for (int32_t pad = 0; pad < MaxGamepads; ++pad) {
        const fake::Pad& now = fake::platform.pads[pad];
        fake::platform.padSnapshot[pad] = now.connected ? now : fake::Pad{};
    }
}

static bool inRange(int32_t value, int32_t end) {
    return value >= 0 && value < end;
}

int32_t gamepadButton(int32_t pad, int32_t button) {
    if (!inRange(pad, MaxGamepads) || !inRange(button, PadButtons)) {
        return 0;
    }
    return fake::platform.padSnapshot[pad].buttons[button] ? 1 : 0;
}

int32_t gamepadAxis(int32_t pad, int32_t axis) {
    if (!inRange(pad, MaxGamepads) || !inRange(axis, PadAxes)) {
        return 0;
    }
    return fake::platform.padSnapshot[pad].axes[axis];
}

} // namespace platform
