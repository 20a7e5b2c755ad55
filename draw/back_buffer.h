// The 640 x 480 picture every frame is composed on: plain memory, one 32-bit
// pixel 0x00RRGGBB per point, row by row. Whoever shows it on a display
// reads it from here.
#pragma once

#include <cstdint>

namespace draw {

constexpr int32_t ScreenWidth = 640;
constexpr int32_t ScreenHeight = 480;

constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) {
    return (r << 16) | (g << 8) | b;
}

// Row y starts at backBuffer[y * ScreenWidth].
extern uint32_t backBuffer[ScreenWidth * ScreenHeight];

// A new screen: every sprite is discarded and the picture turns black.
void openScreen();
void clearScreen(uint32_t colour);
// 0 off the screen.
uint32_t readPixel(int32_t x, int32_t y);

} // namespace draw
