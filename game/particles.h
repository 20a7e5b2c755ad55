// Explosion particles: every cleared gem trembles in its cell, then bursts
// upward and falls off the picture.
#pragma once

#include <cstdint>

namespace game {

constexpr int32_t MaxParticles = 144; // one per well cell

struct Particle {
    float x; // screen pixels of the picture's top-left corner
    float y;
    float vx; // pixels per frame
    float vy; // pixels per frame, positive downward
    float colour;
    int16_t delay; // frames left before flying; 0 = flying

    bool operator==(const Particle&) const = default;
};

// Creation order; room for every cell of the well is part of the record, so
// spawning never needs memory.
struct ParticleListRecord {
    Particle items[MaxParticles] = {};
    int32_t count = 0;

    bool operator==(const ParticleListRecord&) const = default;
};

void spawnParticle(int32_t col, int32_t row, int32_t colour, int32_t delay);
// True while the list held a particle before the update.
bool updateParticles();
void clearParticles();

} // namespace game
