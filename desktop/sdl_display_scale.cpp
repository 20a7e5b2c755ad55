#include "desktop/display_scale.h"

#include <SDL.h>

// On Windows the game declares itself aware of every monitor's own DPI
// (its manifest), so SDL reports each monitor's DPI as Windows' scale
// setting gives it: 96 at 100 %, 144 at 150 %.

namespace desktop {

float displayScaleOf(int32_t display) {
    constexpr float BaseDotsPerInch = 96.0f;
    float horizontal = 0;
    if (SDL_GetDisplayDPI(display, nullptr, &horizontal, nullptr) != 0 || !(horizontal > 0)) {
        return 1.0f;
    }
    return horizontal / BaseDotsPerInch;
}

} // namespace desktop
