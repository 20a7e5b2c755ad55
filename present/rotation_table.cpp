#include <cstdint>

#include "present/compose.h"

namespace present {

int32_t RotationOffsetTable[9][16];

namespace {

// One line per table column, frames 0..8 along the line. Each column is one
// of four paths: straight across a cell (+4 or -4 pixels a frame) or the
// outward arc of a gem going round the block's corner.
constexpr int16_t RotationOffsets[144] = {
    0, 4,  8,   12,  16,  20,  24,  28,  32,  //
    0, -6, -13, -15, -16, -15, -13, -6,  0,   //
    0, 6,  13,  15,  16,  15,  13,  6,   0,   //
    0, 4,  8,   12,  16,  20,  24,  28,  32,  //
    0, -4, -8,  -12, -16, -20, -24, -28, -32, //
    0, 6,  13,  15,  16,  15,  13,  6,   0,   //
    0, -6, -13, -15, -16, -15, -13, -6,  0,   //
    0, -4, -8,  -12, -16, -20, -24, -28, -32, //
    0, -6, -13, -15, -16, -15, -13, -6,  0,   //
    0, 4,  8,   12,  16,  20,  24,  28,  32,  //
    0, -4, -8,  -12, -16, -20, -24, -28, -32, //
    0, -6, -13, -15, -16, -15, -13, -6,  0,   //
    0, 6,  13,  15,  16,  15,  13,  6,   0,   //
    0, -4, -8,  -12, -16, -20, -24, -28, -32, //
    0, 4,  8,   12,  16,  20,  24,  28,  32,  //
    0, 6,  13,  15,  16,  15,  13,  6,   0,   //
};

} // namespace

void fillRotationOffsetTable() {
    int32_t n = 0;
    for (int32_t column = 0; column < 16; column++) {
        for (int32_t frame = 0; frame < 9; frame++) {
            RotationOffsetTable[frame][column] = RotationOffsets[n];
            n++;
        }
    }
}

} // namespace present
