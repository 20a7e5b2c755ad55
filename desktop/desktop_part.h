// What the window's events ask of the desktops part of the desktop backend.
#pragma once

#include <cstdint>

namespace desktop {

// The usable part and the scale taken afresh from the display the window
// is on now; true when its scale is another than the one taken last.
bool scaleChangedOn(int32_t display);

} // namespace desktop
