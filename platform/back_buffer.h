// The back buffer as the flip and the pixel tests see it. Only the picture
// layer writes these; the shell's flip reads them.
#pragma once

#include <cstdint>

#include "platform/window.h"

struct SDL_Surface;

namespace platform {

// The window and the way each flip fits the back buffer into it, as the
// last openScreenInWindow gave them.
struct ScreenPlacement {
    WindowHandle handle;
    int32_t x, y, width, height;
    int32_t autoStretch, rightOffset, bottomOffset;
};

// 640 x 480, SDL_PIXELFORMAT_XRGB8888; null until the screen is opened.
extern SDL_Surface* backBuffer;
extern ScreenPlacement screenPlacement;

// The back buffer and every sprite released, as at shutdown.
void closeScreen();

// The colour of one back-buffer pixel as 0xRRGGBB; 0 off the screen or
// before the screen is opened.
uint32_t readPixel(int32_t x, int32_t y);

} // namespace platform
