#include "platform/gamepad.h"
#include "platform/pad_reading.h"

#include <emscripten/html5.h>

#include <cmath>
#include <cstring>

#include "browser/backend_internal.h"

namespace platform {

namespace {

// One pad per slot, kept by the browser's number for it, which stays the
// same while the pad is connected.
struct PadSlot {
    bool used;
    long browserIndex;
    PadReading reading;
};

PadSlot padSlots[MaxGamepads] = {};

// The standard layout's button numbers for ours, in our order: south, east,
// back, start, then the four directions of the cross.
constexpr int standardButtons[PadButtons] = {0, 1, 8, 9, 12, 13, 14, 15};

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
        if (slot.used && !stillConnected(slot.browserIndex)) {
            slot = {};
        }
    }
}

PadSlot* slotOf(long browserIndex) {
    for (PadSlot& slot : padSlots) {
        if (slot.used && slot.browserIndex == browserIndex) {
            return &slot;
        }
    }
    return nullptr;
}

// A new pad takes the lowest empty slot; with every slot taken it waits.
PadSlot* slotFor(long browserIndex) {
    PadSlot* slot = slotOf(browserIndex);
    for (int32_t i = 0; slot == nullptr && i < MaxGamepads; ++i) {
        if (!padSlots[i].used) {
            slot = &padSlots[i];
            *slot = {};
            slot->used = true;
            slot->browserIndex = browserIndex;
        }
    }
    return slot;
}

// While the page lacks the focus no pad is pressed, as no key is.
void takeSnapshot(PadSlot& slot, const EmscriptenGamepadEvent& state, bool focused) {
    for (int32_t b = 0; b < PadButtons; ++b) {
        const int source = standardButtons[b];
        slot.reading.buttons[b] =
            focused && source < state.numButtons && state.digitalButton[source] ? 1 : 0;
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
        if (PadSlot* slot = slotFor(state.index)) {
            takeSnapshot(*slot, state, focused);
        }
    }
}

static const PadReading* readingOf(int32_t pad) {
    if (pad < 0 || pad >= MaxGamepads || !padSlots[pad].used) {
        return nullptr;
    }
    return &padSlots[pad].reading;
}

int32_t gamepadButton(int32_t pad, int32_t button) {
    return readingButton(readingOf(pad), button);
}

int32_t gamepadAxis(int32_t pad, int32_t axis) {
    return readingAxis(readingOf(pad), axis);
}

} // namespace platform
