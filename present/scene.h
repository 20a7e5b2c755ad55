// Placing the frame's sprites: the scene that the composition draws and
// keeps (state/composition.h).
#pragma once

#include <cstdint>

#include "state/composition.h"

namespace present {

// The sprite placed at (x, y), with its cover.
Placed placeKeyed(int32_t sprite, int32_t x, int32_t y);
// The digits of a panel number from base x, y into ten places; those left
// over hold no sprite.
void placeNumber(Placed* digits, int32_t x, int32_t y, int32_t value);
// Draws from the shared generator for every waiting particle, as drawing
// them always has.
void placeParticles(Scene& scene);

} // namespace present
