// What the parts of the browser backend share among themselves. Nothing
// outside browser/ includes this.
#pragma once

#include <array>

#include "platform/keyboard.h"
#include "platform/window.h"

namespace platform {

// From the first opening of the window until the release.
bool windowIsOpen();
// Keys whose releases the page may not see (a message box took them).
void forgetHeldKeys();
// False from the page's losing the focus until it has it again.
bool pageHasFocus();
// The keys that the on-screen controls held now stand for, marked down.
void addTouchHeldKeys(std::array<bool, ScanCodes>& keys);
// Audio context and voices closed.
void releaseSound();

} // namespace platform
