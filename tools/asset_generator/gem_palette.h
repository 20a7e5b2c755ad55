// The four gem colours and the grey gem. The hues were chosen so that the
// four stay apart for players with red-green or blue-yellow colour blindness
// (their lightness differs as well as their hue), and each colour carries a
// facet mark of its own, so that the shape alone tells them apart too.
#pragma once

#include "tools/asset_generator/canvas.h"

namespace art {

enum class GemMark { Pyramid, Star, Steps, Round, Plain };

struct GemStyle {
    Rgb deep, dark, mid, light, pale;
    GemMark mark;
};

// Colour 1 red, 2 yellow, 3 green, 4 blue, 6 grey.
GemStyle gemStyle(int colour);

// The colour of a gem's face at (u, v), 0..29 each, inside its outline, and
// whether the white glint covers that pixel.
Rgb gemFaceColour(const GemStyle& style, int u, int v);
bool gemGlint(int u, int v);

} // namespace art
