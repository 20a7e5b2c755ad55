// What the parts of the browser backend share among themselves. Nothing
// outside browser/ includes this.
#pragma once

#include <array>

#include "platform/window.h"

namespace platform {

// Window 1's token; null while no window is open.
WindowHandle openWindowHandle();
// Keys whose releases the page may not see (a message box took them).
void forgetHeldKeys();
// False from the page's losing the focus until it has it again.
bool pageHasFocus();
// The keys that the on-screen controls held now stand for, marked down.
void addTouchHeldKeys(std::array<bool, 256>& keys);
// Audio context and voices closed.
void releaseSound();

} // namespace platform
