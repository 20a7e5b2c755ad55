// The shape every gem shares: a parallelogram in a 34 x 41 cell with vertical
// sides and top and bottom edges rising 1 in 4 to the right. On the 32-pixel
// grid of the well, neighbours side by side overlap by the 2-pixel outline
// and the sloped edges of gems one above the other coincide.
#pragma once

#include <algorithm>

namespace art {

constexpr int gemCellWidth = 34;
constexpr int gemCellHeight = 41;
constexpr int gemSide = 34;   // height of the vertical sides, outline included
constexpr int gemOutline = 2; // outline width
constexpr int gemFace = 30;   // inside the outline, in both directions

// The top outline row of column x (0..33): 7 at the left side, 0 at the
// right, one step up every 4 columns (the two outermost steps are 5 wide).
constexpr int gemTop(int x) {
    return 7 - std::clamp((x - 1) / 4, 0, 7);
}

constexpr bool inGem(int x, int y) {
    return x >= 0 && x < gemCellWidth && y >= gemTop(x) && y < gemTop(x) + gemSide;
}

constexpr bool onGemOutline(int x, int y) {
    return inGem(x, y) && (x < gemOutline || x >= gemCellWidth - gemOutline ||
                           y < gemTop(x) + gemOutline || y >= gemTop(x) + gemSide - gemOutline);
}

} // namespace art
