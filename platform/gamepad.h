// Gamepads in the common layout, read as a state once a frame like the
// keyboard. Several may be connected; each keeps its slot while connected.
#pragma once

#include <cstdint>

namespace platform {

constexpr int32_t MaxGamepads = 4;

// Buttons by their place on the pad, not by their printed names.
constexpr int32_t PadSouth = 0; // A on most pads
constexpr int32_t PadEast = 1;  // B on most pads
constexpr int32_t PadBack = 2;  // Back or Select
constexpr int32_t PadStart = 3;
constexpr int32_t PadUp = 4;
constexpr int32_t PadDown = 5;
constexpr int32_t PadLeft = 6;
constexpr int32_t PadRight = 7;
constexpr int32_t PadButtons = 8;

// The left stick: -32768 .. 32767, right and down positive.
constexpr int32_t PadStickX = 0;
constexpr int32_t PadStickY = 1;
constexpr int32_t PadAxes = 2;

void initGamepads();
// One snapshot of every pad connected now; pads come and go between reads.
// A pad plugged in takes the lowest empty slot; one pulled out leaves its
// slot empty from the next read.
void readGamepads();
// 1 while the button was down in the last snapshot; 0 for an empty slot.
int32_t gamepadButton(int32_t pad, int32_t button);
// The axis in the last snapshot; 0 for an empty slot.
int32_t gamepadAxis(int32_t pad, int32_t axis);

} // namespace platform
