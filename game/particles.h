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
};

// Creation order; room for every cell of the well is part of the record, so
// spawning never needs memory.
struct ParticleListRecord {
    Particle items[MaxParticles];
    int32_t count;
};

extern ParticleListRecord ParticleList;

void spawnParticle(int32_t col, int32_t row, int32_t colour, int32_t delay);
void updateParticles();
void clearParticles();

} // namespace game
