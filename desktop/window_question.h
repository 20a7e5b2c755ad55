// The game's own message box, drawn in window 1 where the platform's cannot
// be shown: on Wayland without zenity (all SDL tries there), or where the
// platform's box fails to open.
#pragma once

#include "platform/window.h"

namespace desktop {

// Modal: returns once answered, with the answer in `given`; false when
// there is no window to ask in.
bool askInWindow(const char* title, const char* text, platform::Buttons buttons,
                 platform::Answer& given);

} // namespace desktop
