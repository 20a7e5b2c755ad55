// The game's pictures, painted at full colour before they are reduced to
// their 256-colour palettes.
#pragma once

#include "tools/asset_generator/canvas.h"

namespace art {

Canvas paintSky();        // 384 x 145, no key colour
Canvas paintBackdrop();   // 640 x 480, the sky opening keyed
Canvas paintForeground(); // 640 x 480, keyed outside the four bushes
Canvas paintGemSheet();   // 272 x 41, eight cells of 34 x 41
Canvas paintDigitSheet(); // 320 x 34, ten cells of 32 x 34
Canvas paintIcon();       // 32 x 32
// The icon of the desktop's icon theme at size x size pixels, each drawn as
// subpixels x subpixels canvas pixels for smooth edges.
Canvas paintThemeIcon(int size, int subpixels);

// The gem of one colour (1 red, 2 yellow, 3 green, 4 blue, 6 grey) painted
// into a canvas with its top-left cell corner at (x, y).
void paintGem(Canvas& canvas, int x, int y, int colour);

} // namespace art
