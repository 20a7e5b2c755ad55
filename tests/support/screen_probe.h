// The back buffer read back and probed by the tests of the sprite
// operations and of the loaders.
#pragma once

#include <cstdint>
#include <vector>

namespace screen_probe {

// Every pixel of the 640 x 480 back buffer as 0xRRGGBB, row by row.
using Screen = std::vector<uint32_t>;
Screen readScreen();

// Bounding box of the pixels in which two screens differ; w = 0 when none.
struct Box {
    int32_t x, y, w, h;
};
Box differingBox(const Screen& a, const Screen& b);

// Bounding box of what drawing a sprite at (x, y) puts on the screen: drawn
// over two different clear colours, so that no pixel of the sprite can hide
// by matching the colour under it.
Box drawnBox(int32_t number, int32_t x, int32_t y, bool keyed);

// Whether an opaque draw at (0, 0) covers exactly w x h pixels: cheap
// enough to ask thousands of times.
bool coversExactly(int32_t number, int32_t w, int32_t h);

// Whether the number holds no sprite: an opaque draw at (0, 0) of any
// sprite covers the pixel (0, 0), over either of two clear colours.
bool isEmpty(int32_t number);

} // namespace screen_probe
