// The attached desktops, the primary one first.
#pragma once

#include <cstdint>

namespace platform {

void examineDesktops();
int32_t desktopWidth(int32_t desktop);
int32_t desktopHeight(int32_t desktop);

} // namespace platform
