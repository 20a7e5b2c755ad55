// The one generator behind every random draw of the game.
#pragma once

#include <cstdint>

namespace game {

// A uniform integer from 0 to max inclusive. Seeded from the millisecond
// tick count at the first draw unless seedRandom came first.
int32_t random(int32_t max);

void seedRandom(uint32_t seed);

} // namespace game
