#include "platform/gamepad.h"

#include <emscripten/html5.h>

#include <array>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

struct Pad {
    std::array<int32_t, PadButtons> buttons;
    std::array<int32_t, 2> axes;
};

std::array<Pad, MaxGamepads> pads{};

// The standard layout's button numbers for ours, in our order: south, east,
// back, start, then the four directions of the cross.
constexpr int standardButtons[PadButtons] = {0, 1, 8, 9, 12, 13, 14, 15};

// -1 .. 1 onto -32768 .. 32767, the middle onto 0.
int32_t axisValue(double value) {
    const double clamped = value < -1.0 ? -1.0 : (value > 1.0 ? 1.0 : value);
    return static_cast<int32_t>(std::lround(clamped * (clamped < 0.0 ? 32768.0 : 32767.0)));
}

// Only pads in the standard layout say which button is where.
void readPad(const EmscriptenGamepadEvent& state) {
    if (!state.connected || state.index < 0 || state.index >= MaxGamepads ||
        std::strcmp(state.mapping, "standard") != 0) {
        return;
    }
    Pad& pad = pads[size_t(state.index)];
    for (int32_t b = 0; b < PadButtons; ++b) {
        const int source = standardButtons[b];
        pad.buttons[size_t(b)] = source < state.numButtons && state.digitalButton[source] ? 1 : 0;
    }
    for (int32_t a = 0; a < 2; ++a) {
        pad.axes[size_t(a)] = a < state.numAxes ? axisValue(state.axis[a]) : 0;
    }
}

} // namespace

void initGamepads() {
    pads = {};
}

// A pad keeps its slot while connected: the slot is the browser's own
// number for it, which it keeps until it is disconnected.
void readGamepads() {
    pads = {};
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
        return;
    }
    const int count = emscripten_get_num_gamepads();
    for (int i = 0; i < count; ++i) {
        EmscriptenGamepadEvent state;
        if (emscripten_get_gamepad_status(i, &state) == EMSCRIPTEN_RESULT_SUCCESS) {
            readPad(state);
        }
    }
}

int32_t gamepadButton(int32_t pad, int32_t button) {
    if (pad < 0 || pad >= MaxGamepads || button < 0 || button >= PadButtons) {
        return 0;
    }
    return pads[size_t(pad)].buttons[size_t(button)];
}

int32_t gamepadAxis(int32_t pad, int32_t axis) {
    if (pad < 0 || pad >= MaxGamepads || axis < 0 || axis > 1) {
        return 0;
    }
    return pads[size_t(pad)].axes[size_t(axis)];
}

} // namespace platform
