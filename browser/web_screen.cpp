#include "platform/screen.h"

#include <cstdint>

#include "platform/picture.h"

extern "C" {
void glintfall_openScreen(int32_t width, int32_t height);
void glintfall_flipScreen(const uint8_t* pixels);
}

namespace platform {

namespace {

// The picture as the canvas takes it: red, green, blue, opaque, byte by byte.
uint32_t canvasPixels[PictureWidth * PictureHeight];

} // namespace

// The canvas is the screen; the page's layout and the full-screen stretch
// decide where it goes and how large.
void openScreen() {
    glintfall_openScreen(PictureWidth, PictureHeight);
}

// 0x00RRGGBB read as bytes is blue, green, red, zero on this little-endian
// machine; the canvas wants red, green, blue, alpha. The whole picture goes
// to the canvas every time, so the changes are not needed.
void stageScreen(const uint32_t* picture, const PictureChanges&) {
    for (int32_t i = 0; i < PictureWidth * PictureHeight; ++i) {
        const uint32_t p = picture[i];
        canvasPixels[i] = 0xFF000000u | (p & 0x0000FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
    }
}

void flipScreen() {
    glintfall_flipScreen(reinterpret_cast<const uint8_t*>(canvasPixels));
}

} // namespace platform
