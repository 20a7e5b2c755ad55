// What a backend keeps of each pad it read, in the slots every backend
// fills alike, and the answers the contract's gamepadButton and gamepadAxis
// give from them, the same on every platform.
#pragma once

#include <cstdint>

#include "platform/gamepad.h"

namespace platform {

struct PadReading {
    bool buttons[PadButtons];
    int32_t axes[PadAxes];
};

// One pad per slot, kept by the backend's own number for it, which stays
// the same while the pad is connected.
struct PadSlot {
    bool used;
    int64_t padId;
    PadReading reading;
};

using PadSlots = PadSlot[MaxGamepads];

// The slot of the pad, or null.
inline PadSlot* slotOf(PadSlots& slots, int64_t padId) {
    for (PadSlot& slot : slots) {
        if (slot.used && slot.padId == padId) {
            return &slot;
        }
    }
    return nullptr;
}

// A new pad takes the lowest empty slot; with every slot taken it waits
// (null).
inline PadSlot* takeSlot(PadSlots& slots, int64_t padId) {
    for (PadSlot& slot : slots) {
        if (!slot.used) {
            slot = {};
            slot.used = true;
            slot.padId = padId;
            return &slot;
        }
    }
    return nullptr;
}

// Null for an empty slot and for a number out of range.
inline const PadReading* readingOf(const PadSlots& slots, int32_t pad) {
    if (pad < 0 || pad >= MaxGamepads || !slots[pad].used) {
        return nullptr;
    }
    return &slots[pad].reading;
}

// Not down and 0 for an empty slot (null) and for a button or axis the
// contract lacks.
inline bool readingButton(const PadReading* reading, PadButton button) {
    const int32_t b = int32_t(button);
    return reading != nullptr && b >= 0 && b < PadButtons && reading->buttons[b];
}

inline int32_t readingAxis(const PadReading* reading, PadAxis axis) {
    const int32_t a = int32_t(axis);
    return reading != nullptr && a >= 0 && a < PadAxes ? reading->axes[a] : 0;
}

} // namespace platform
