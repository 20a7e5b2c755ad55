#include "game/random.h"

#include <chrono>

#include "state/state.h"

namespace game {

void seedRandom(uint32_t seed) {
    // SplitMix64 spreads any seed, zero included, over the whole state.
    uint64_t z = static_cast<uint64_t>(seed) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    state.generator.word = (z ^ (z >> 31)) | 1u;
    state.generator.seeded = true;
}

static uint32_t millisecondTicks() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

static uint32_t next32() {
    // xorshift64*
    uint64_t& word = state.generator.word;
    word ^= word >> 12;
    word ^= word << 25;
    word ^= word >> 27;
    return static_cast<uint32_t>((word * 0x2545F4914F6CDD1Dull) >> 32);
}

int32_t random(int32_t max) {
    if (!state.generator.seeded) {
        seedRandom(millisecondTicks());
    }
    if (max <= 0) {
        return 0;
    }
    // Rejection keeps every value of 0..max equally likely.
    uint32_t span = static_cast<uint32_t>(max) + 1;
    uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    uint32_t draw = next32();
    while (draw >= limit) {
        draw = next32();
    }
    return static_cast<int32_t>(draw % span);
}

} // namespace game
