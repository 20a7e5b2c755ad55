// Where things stand in the 640 x 480 picture: the well, its sky opening, the
// entry shaft, the side panel and the bushes of the foreground.
#pragma once

#include <algorithm>

#include "tools/asset_generator/gem_shape.h"

namespace art {

constexpr int screenWidth = 640;
constexpr int screenHeight = 480;

constexpr int wellX = 29; // top-left corner of cell (0, 0)
constexpr int wellY = 68;
constexpr int wellCells = 12;
constexpr int wellLeft = wellX;                              // 29
constexpr int wellRight = wellX + 32 * (wellCells - 1) + 33; // 414

// The inside of the well follows the outline of the gem cells: straight
// sides, and one sloped tooth per column along the top and the bottom.
constexpr int wellInsideTop(int x) {
    int top = 1 << 20;
    for (int c = 0; c < wellCells; ++c) {
        const int local = x - wellX - 32 * c;
        if (local >= 0 && local < gemCellWidth) {
            top = std::min(top, wellY + gemTop(local));
        }
    }
    return top;
}
constexpr int wellInsideBottom(int x) {
    int bottom = -1;
    for (int c = 0; c < wellCells; ++c) {
        const int local = x - wellX - 32 * c;
        if (local >= 0 && local < gemCellWidth) {
            bottom = std::max(bottom, wellY + 32 * (wellCells - 1) + gemTop(local) + gemSide - 1);
        }
    }
    return bottom;
}
constexpr bool inWell(int x, int y) {
    return x >= wellLeft && x <= wellRight && y >= wellInsideTop(x) && y <= wellInsideBottom(x);
}

struct Box {
    int left, top, right, bottom; // inclusive
};
// The sky band shows through key colour in this box only.
constexpr Box skyOpening{31, 69, 412, 210};

// The entry shaft above columns 5 and 6 runs from the top of the picture down
// to the well; the columns of its inside and of its two walls.
struct Columns {
    int left, right; // inclusive
};
constexpr Columns shaftInside{189, 254};
constexpr Columns shaftLeftWall{185, 188};
constexpr Columns shaftRightWall{255, 258};

constexpr int panelCentre = 526;
constexpr Box previewRecess{500, 135, 565, 207};

constexpr Box bushes[4] = {
    {0, 0, 223, 90},     // upper left
    {0, 142, 35, 253},   // at the left edge
    {0, 328, 163, 479},  // lower left
    {370, 341, 457, 479} // tall, at the lower right of the well
};

} // namespace art
