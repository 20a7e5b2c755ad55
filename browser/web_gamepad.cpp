#include "platform/gamepad.h"
#include "platform/pad_reading.h"

#include <emscripten/html5.h>

#include <cmath>
#include <cstring>

#include "browser/backend_internal.h"

namespace platform {

namespace {

// Pads are kept by the browser's number for each, which stays the same
// while the pad is connected.
PadSlots padSlots = {};

// The standard layout's button numbers for ours, in our order: south, east,
// back, start, then the four directions of the cross.
constexpr int StandardButtons[PadButtons] = {0, 1, 8, 9, 12, 13, 14, 15};

// -1 .. 1 onto -32768 .. 32767, the middle onto 0.
int32_t axisValue(double value) {
    const double clamped = value < -1.0 ? -1.0 : (value > 1.0 ? 1.0 : value);
    return static_cast<int32_t>(std::lround(clamped * (clamped < 0.0 ? 32768.0 : 32767.0)));
}

// Only pads in the standard layout say which button is where.
bool usable(const EmscriptenGamepadEvent& state) {
    return state.connected && std::strcmp(state.mapping, "standard") == 0;
}

bool stillConnected(long browserIndex) {
    EmscriptenGamepadEvent state;
    return emscripten_get_gamepad_status(int(browserIndex), &state) == EMSCRIPTEN_RESULT_SUCCESS &&
           usable(state);
}

void dropRemovedPads() {
    for (PadSlot& slot : padSlots) {
        if (slot.used && !stillConnected(long(slot.padId))) {
            slot = {};
        }
    }
}

// While the page lacks the focus no pad is pressed, as no key is.
void takeSnapshot(PadSlot& slot, const EmscriptenGamepadEvent& state, bool focused) {
    for (int32_t b = 0; b < PadButtons; ++b) {
        const int source = StandardButtons[b];
        slot.reading.buttons[b] =
            focused && source < state.numButtons && state.digitalButton[source];
    }
    for (int32_t a = 0; a < PadAxes; ++a) {
        slot.reading.axes[a] = focused && a < state.numAxes ? axisValue(state.axis[a]) : 0;
    }
}

} // namespace

void initGamepads() {
    for (PadSlot& slot : padSlots) {
        slot = {};
    }
}

void readGamepads() {
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
        return;
    }
    dropRemovedPads();
    const bool focused = pageHasFocus();
    const int count = emscripten_get_num_gamepads();
    for (int i = 0; i < count; ++i) {
        EmscriptenGamepadEvent state;
        if (emscripten_get_gamepad_status(i, &state) != EMSCRIPTEN_RESULT_SUCCESS ||
            !usable(state)) {
            continue;
        }
        PadSlot* slot = slotOf(padSlots, state.index);
        if (slot == nullptr) {
            slot = takeSlot(padSlots, state.index);
        }
        if (slot != nullptr) {
            takeSnapshot(*slot, state, focused);
        }
    }
}

bool gamepadButton(int32_t pad, PadButton button) {
    return readingButton(readingOf(padSlots, pad), button);
}

int32_t gamepadAxis(int32_t pad, PadAxis axis) {
    return readingAxis(readingOf(padSlots, pad), axis);
}

} // namespace platform
