// Composing every frame from the game state.
#pragma once

#include <cstdint>

namespace present {

extern float skyScroll;
extern int32_t markerYLeft;
extern int32_t markerYRight;
// T(frame 0..8, column 0..15) of the quarter-turn animation.
extern int32_t RotationOffsetTable[9][16];

void fillRotationOffsetTable();
void composeFrame();
void drawNumber(int32_t x, int32_t y, int32_t value);
void drawParticles();
void computeLandingMarkers();

} // namespace present
