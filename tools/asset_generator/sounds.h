// The game's sound effects, synthesised from filtered noise and tones.
#pragma once

#include <cstdint>
#include <vector>

namespace art {

struct Sound {
    int sampleRate;
    std::vector<uint8_t> samples; // unsigned 8-bit, silence 128
};

Sound synthExplosion();         // a low, short pop
Sound synthImpact(int variant); // 0..2: short, bright, noisy bursts
Sound synthMatch();             // a bright, noisy swell, held, then fading

} // namespace art
