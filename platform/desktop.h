// The primary desktop, the one the game's window lives on.
#pragma once

#include <cstdint>

namespace platform {

void examineDesktops();
int32_t desktopWidth();
int32_t desktopHeight();

} // namespace platform
