// How colours look to players with the common colour-vision deficiencies
// (complete protanopia, deuteranopia and tritanopia, after Machado, Oliveira
// and Fernandes 2009), and how far apart two colours look (CIELAB distance).
#pragma once

#include "tools/asset_generator/indexed_picture.h"

namespace art {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

constexpr Vision allVisions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                 Vision::Tritanopia};

Colour8 simulateVision(Colour8 colour, Vision vision);

struct Lab {
    float l, a, b;
};

Lab toLab(Colour8 colour);
// CIE76 colour difference: about 2 is just noticeable, above 20 is a
// different colour at a glance.
float colourDifference(Lab x, Lab y);

} // namespace art
