// The two display modes: the window with its menu bar, showing the picture at
// its own size, or borderless over the whole primary desktop.
#pragma once

#include <cstdint>

namespace app {

// Set by the build: 800 x 600 for a desktop window, none for the page.
constexpr int32_t MinDesktopWidth = GLINTFALL_MIN_DESKTOP_WIDTH;
constexpr int32_t MinDesktopHeight = GLINTFALL_MIN_DESKTOP_HEIGHT;

// Checks the desktop size (ending the program when it is too small), then
// opens the window and the screen in it for the current mode.
void openDisplay();
// Flips the mode, opens the display again and makes every sprite again.
void switchDisplayMode();

} // namespace app
