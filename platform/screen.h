// The 640 x 480 back buffer and the showing of it in window 1.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace platform {

constexpr int32_t ScreenWidth = 640;
constexpr int32_t ScreenHeight = 480;

constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) {
    return (r << 16) | (g << 8) | b;
}

// Discards the previous back buffer and every sprite with it.
void openScreenInWindow(WindowHandle handle, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t autoStretch, int32_t rightOffset, int32_t bottomOffset);
void clearScreen(uint32_t colour);
void flipScreen();

} // namespace platform
