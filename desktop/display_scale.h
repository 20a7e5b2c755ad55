// The scale a display asks of windows' contents, as its system sets it: 1
// at 96 dots per inch. Read anew at every call.
#pragma once

#include <cstdint>

namespace desktop {

float displayScaleOf(int32_t display);

} // namespace desktop
