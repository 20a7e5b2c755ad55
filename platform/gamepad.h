// Gamepads in the common layout, read as a state once a frame like the
// keyboard. Several may be connected; each keeps its slot while connected.
#pragma once

#include <cstdint>

namespace platform {

constexpr int32_t MaxGamepads = 4;

// Buttons by their place on the pad, not by their printed names.
enum class PadButton : int32_t {
    South, // A on most pads
    East,  // B on most pads
    Back,  // Back or Select
    Start,
    Up,
    Down,
    Left,
    Right,
};
constexpr int32_t PadButtons = 8;

// The left stick: -32768 .. 32767, right and down positive.
enum class PadAxis : int32_t { StickX, StickY };
constexpr int32_t PadAxes = 2;

void initGamepads();
// One snapshot of every pad connected now; pads come and go between reads.
// A pad plugged in takes the lowest empty slot; one pulled out leaves its
// slot empty from the next read.
void readGamepads();
// Whether the button was down in the last snapshot; never for an empty slot.
bool gamepadButton(int32_t pad, PadButton button);
// The axis in the last snapshot; 0 for an empty slot.
int32_t gamepadAxis(int32_t pad, PadAxis axis);

} // namespace platform
