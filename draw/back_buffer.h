// The picture every frame is composed on: plain memory, one 32-bit
// pixel 0x00RRGGBB per point, row by row. Whoever shows it on a display
// reads it from here.
#pragma once

#include <cstdint>

#include "platform/picture.h"

namespace draw {

constexpr int32_t ScreenWidth = platform::PictureWidth;
constexpr int32_t ScreenHeight = platform::PictureHeight;

constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) {
    return (r << 16) | (g << 8) | b;
}

// Row y starts at backBuffer[y * ScreenWidth].
extern uint32_t backBuffer[ScreenWidth * ScreenHeight];

// A new screen: every sprite is discarded and the picture turns black.
void openScreen();
// The whole picture, whatever the sprites are clipped to.
void clearScreen(uint32_t colour);
// 0 off the screen.
uint32_t readPixel(int32_t x, int32_t y);

} // namespace draw
