#include "platform/desktop.h"

extern "C" {
int32_t glintfall_pageWidth();
int32_t glintfall_pageHeight();
}

namespace platform {

namespace {

int32_t width = 0;
int32_t height = 0;

} // namespace

// The page's one desktop is the inside of the browser window: it is all the
// room the windowed game has, and what the full-desktop mode fills when the
// browser refuses its full screen. A screen of 800 x 600 says nothing about
// a small browser window on it.
void examineDesktops() {
    width = glintfall_pageWidth();
    height = glintfall_pageHeight();
}

int32_t desktopWidth() {
    return width;
}

int32_t desktopHeight() {
    return height;
}

int32_t usableWidth() {
    return width;
}

int32_t usableHeight() {
    return height;
}

// The page draws in the screen's own pixels at every device pixel ratio by
// itself: the game's picture needs no scale of its own there.
float displayScale() {
    return 1.0f;
}

} // namespace platform
