// What the X server shows, read with Xlib: windows found by their title and
// the pixels of their client areas, so that the tests see the picture as a
// player does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace x_screen {

struct Picture {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels; // 0xRRGGBB, row by row

    uint32_t at(int32_t x, int32_t y) const {
        return pixels[size_t(y) * size_t(width) + size_t(x)];
    }
};

struct Placement {
    int32_t x = 0, y = 0, width = 0, height = 0; // client area on the screen
};

// A window that is gone, or goes while it is asked about, is no window:
// 0, an all-zero placement and an empty picture.
unsigned long windowTitled(const std::string& title);
Placement placement(unsigned long window);
Picture clientPicture(unsigned long window);
// The window's _NET_WM_ICON: width, height and the pixels of each picture.
std::vector<unsigned long> windowIcon(unsigned long window);
int32_t screenWidth();
int32_t screenHeight();

} // namespace x_screen
