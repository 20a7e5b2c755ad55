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

bool gamepadButton(int32_t pad, PadButton button) {
    const int32_t b = int32_t(button);
    return inRange(pad, MaxGamepads) && inRange(b, PadButtons) &&
           fake::platform.padSnapshot[pad].buttons[b];
}

int32_t gamepadAxis(int32_t pad, PadAxis axis) {
    const int32_t a = int32_t(axis);
    if (!inRange(pad, MaxGamepads) || !inRange(a, PadAxes)) {
        return 0;
    }
    return fake::platform.padSnapshot[pad].axes[a];
}

} // namespace platform
