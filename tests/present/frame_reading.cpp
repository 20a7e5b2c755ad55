#include "tests/present/frame_reading.h"

#include <algorithm>

#include "draw/back_buffer.h"

namespace present_test {

Box findColour(uint32_t colour) {
    Box box{draw::ScreenWidth, draw::ScreenHeight, -1, -1, 0};
    for (int32_t y = 0; y < draw::ScreenHeight; y++) {
        for (int32_t x = 0; x < draw::ScreenWidth; x++) {
            if (draw::readPixel(x, y) == colour) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
                box.pixels++;
            }
        }
    }
    return box;
}

bool filledWith(uint32_t colour, int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t row = y; row < y + h; row++) {
        for (int32_t column = x; column < x + w; column++) {
            if (draw::readPixel(column, row) != colour) {
                return false;
            }
        }
    }
    return true;
}

} // namespace present_test
