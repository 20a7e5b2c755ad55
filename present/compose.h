// Composing every frame from the game state.
#pragma once

#include <cmath>
#include <cstdint>

#include "present/scene.h"
#include "state/state.h"

namespace present {

// T(frame 0..8, column 0..15) of the quarter-turn animation.
extern int32_t RotationOffsetTable[9][16];

// The one rounding of every drawn float position, the sky's and the
// particles': to the nearest pixel, ties to even.
inline int32_t toPixel(float value) {
    return static_cast<int32_t>(std::lrintf(value));
}

void fillRotationOffsetTable();
// The frame on the back buffer, drawn again only where it differs from the
// frame before.
void composeFrame();
void drawNumber(int32_t x, int32_t y, int32_t value);
void computeLandingMarkers();
// Hands the picture to the platform with where it changed since the last
// time, and starts gathering the changes afresh.
void stageFrame();

} // namespace present
