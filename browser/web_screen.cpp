#include "platform/screen.h"

#include <algorithm>
#include <cstdint>

#include "platform/picture.h"

extern "C" {
void glintfall_openScreen(int32_t width, int32_t height);
void glintfall_flipScreen(const uint8_t* pixels, int32_t left, int32_t top, int32_t width,
                          int32_t height);
}

namespace platform {

namespace {

// The picture as the canvas takes it: red, green, blue, opaque, byte by byte.
uint32_t canvasPixels[PictureWidth * PictureHeight];

// The part of the picture that changed since the last flip: all of it
// until the first flip has shown it.
PictureArea changed = WholePicture;

// 0x00RRGGBB read as bytes is blue, green, red, zero on this little-endian
// machine; the canvas wants red, green, blue, alpha.
uint32_t canvasPixel(uint32_t p) {
    return 0xFF000000u | (p & 0x0000FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
}

// Converts columns x to x + width - 1 of row y and widens the changed area
// to what differs in them.
void stageRow(const uint32_t* picture, int32_t x, int32_t y, int32_t width) {
    uint32_t* out = canvasPixels + y * PictureWidth;
    const uint32_t* in = picture + y * PictureWidth;
    int32_t first = PictureWidth;
    int32_t last = -1;
    for (int32_t column = x; column < x + width; ++column) {
        const uint32_t p = canvasPixel(in[column]);
        if (p != out[column]) {
            out[column] = p;
            first = std::min(first, column);
            last = column;
        }
    }
    if (last < 0) {
        return;
    }
    const PictureArea row{first, y, last + 1, y + 1};
    changed = isEmpty(changed) ? row : joined(changed, row);
}

void stageArea(const uint32_t* picture, const PictureArea& area) {
    for (int32_t y = area.top; y < area.bottom; ++y) {
        stageRow(picture, area.left, y, widthOf(area));
    }
}

} // namespace

// The canvas is the screen; the page's layout and the full-screen stretch
// decide where it goes and how large. A new screen is drawn whole.
void openScreen() {
    glintfall_openScreen(PictureWidth, PictureHeight);
    changed = WholePicture;
}

// Most of a frame's picture is the last one's (the panel, the walls, often
// the sky): only the areas the game says changed are looked at, and only
// the rectangle that really differs is handed to the canvas, which in some
// browsers costs most of a refresh when it is the whole picture.
void stageScreen(const uint32_t* picture, const PictureChanges& changes) {
    forEachChangedArea(changes, [picture](const PictureArea& area) { stageArea(picture, area); });
}

void flipScreen() {
    glintfall_flipScreen(reinterpret_cast<const uint8_t*>(canvasPixels), changed.left, changed.top,
                         std::max(0, widthOf(changed)), std::max(0, heightOf(changed)));
    changed = {};
}

} // namespace platform
