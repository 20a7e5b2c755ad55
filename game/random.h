// The one generator behind every random draw of the game.
#pragma once

#include <cstdint>

namespace game {

// The generator's whole state, declared once with its start value: unseeded
// until the first draw or seedRandom.
struct RandomRecord {
    uint64_t word = 0;
    bool seeded = false;

    bool operator==(const RandomRecord&) const = default;
};

extern RandomRecord generator;

// A uniform integer from 0 to max inclusive. Seeded from the millisecond
// tick count at the first draw unless seedRandom came first.
int32_t random(int32_t max);

void seedRandom(uint32_t seed);

} // namespace game
