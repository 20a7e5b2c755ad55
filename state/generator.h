// The record of the one generator behind every random draw of the game.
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

} // namespace game
