// Explosion particles: every cleared gem trembles in its cell, then bursts
// upward and falls off the picture.
#pragma once

#include <cstdint>

#include "state/rules.h"

namespace game {

void spawnParticle(int32_t col, int32_t row, int32_t colour, int32_t delay);
// True while the list held a particle before the update.
bool updateParticles();
void clearParticles();

} // namespace game
