// The primary desktop, the one the game's window lives on.
#pragma once

#include <cstdint>

namespace platform {

// Reads the primary desktop's size in real pixels, the part of it that
// windows may take and the scale the desktop asks of windows' contents.
void examineDesktops();
int32_t desktopWidth();
int32_t desktopHeight();
// The desktop less its task bars and panels.
int32_t usableWidth();
int32_t usableHeight();
// The scale the desktop sets for windows' contents: 1 at 96 dots per inch,
// 1.5 at 144, 2 at 192. The display the window is on may set another: its
// scale and usable part are taken afresh when the window moves to it
// (WindowEvent::ScaleChanged).
float displayScale();

} // namespace platform
