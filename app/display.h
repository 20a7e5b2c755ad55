// The two display modes: the window with its menu bar, showing the picture at
// the display's scale (its own size at 96 dots per inch), or borderless over
// the whole primary desktop.
#pragma once

#include <cstdint>

#include "platform/picture.h"

namespace app {

// Set by the build: 800 x 600 for a desktop window, none for the page.
constexpr int32_t MinDesktopWidth = GLINTFALL_MIN_DESKTOP_WIDTH;
constexpr int32_t MinDesktopHeight = GLINTFALL_MIN_DESKTOP_HEIGHT;

// Checks the desktop size (ending the program when it is too small), then
// opens the window and the screen in it for the current mode.
void openDisplay();
// Flips the mode, opens the display again and makes every sprite again.
void switchDisplayMode();
// The largest step of a quarter up to the display's scale whose window,
// frame and menu bar included, fits the usable part of the desktop; the
// picture's own size when no larger one does, or when the scale asks for
// none.
platform::PictureScale chosenPictureScale();
// The window at the scale of the display it is now on: resized where it
// stands, with its menu bar, when the chosen scale differs.
void followDisplayScale();

} // namespace app
