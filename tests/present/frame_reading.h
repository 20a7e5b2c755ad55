// Reading a composed frame back from the back buffer.
#pragma once

#include <cstdint>

namespace present_test {

// The smallest rectangle holding every pixel of one colour, and how many
// such pixels the frame has; pixels is 0 when the colour is nowhere.
struct Box {
    int32_t left, top, right, bottom;
    int32_t pixels;
};

Box findColour(uint32_t colour);

// True when the w x h rectangle at (x, y) is wholly of the colour.
bool filledWith(uint32_t colour, int32_t x, int32_t y, int32_t w, int32_t h);

} // namespace present_test
