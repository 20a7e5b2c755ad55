// Showing the game's finished 640 x 480 picture in window 1.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace platform {

// The picture's place in the window: at (x, y) at its own size, or with
// autoStretch over the client area less the two offsets.
void openScreenInWindow(WindowHandle handle, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t autoStretch, int32_t rightOffset, int32_t bottomOffset);
// Takes the finished picture (640 x 480 pixels, 0x00RRGGBB, rows one after
// the other) and readies it for showing; a platform may do its scaling here,
// while the frame waits for its turn. The platform may read the picture
// again at every flip until the next stageScreen, so the caller leaves it as
// it is until then; a platform that needs no copy of it makes none.
void stageScreen(const uint32_t* picture);
// Shows the picture staged last.
void flipScreen();

} // namespace platform
