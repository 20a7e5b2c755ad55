// The two display modes: the window with its menu bar, showing the picture at
// its own size, or borderless over the whole primary desktop.
#pragma once

#include <cstdint>

namespace app {

constexpr int32_t MinDesktopWidth = 800;
constexpr int32_t MinDesktopHeight = 600;

// Checks the desktop size (ending the program when it is too small), then
// opens the window and the screen in it for the current mode.
void openDisplay();
// Flips the mode, opens the display again and makes every sprite again.
void switchDisplayMode();

} // namespace app
