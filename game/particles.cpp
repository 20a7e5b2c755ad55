#include "game/particles.h"

#include "game/random.h"
#include "game/state.h"

namespace game {

constexpr float Gravity = 0.35f;
constexpr float LeftBound = -64.0f;
constexpr float RightBound = 672.0f;
constexpr float TopBound = -64.0f;
constexpr float BottomBound = 680.0f;

void spawnParticle(int32_t col, int32_t row, int32_t colour, int32_t delay) {
    if (state.game.ParticleList.count >= MaxParticles) {
        return; // cannot happen: a well holds no more gems than this
    }
    Particle& p = state.game.ParticleList.items[state.game.ParticleList.count++];
    p.x = static_cast<float>(col * CellSize + WellOriginX);
    p.y = static_cast<float>(row * CellSize + WellOriginY);
    p.vx = static_cast<float>(random(8) - 4) / 3.0f;
    p.vy = -6.0f;
    p.colour = static_cast<float>(colour);
    p.delay = static_cast<int16_t>(delay);
}

static bool outOfBounds(const Particle& p) {
    return p.x < LeftBound || p.x > RightBound || p.y < TopBound || p.y > BottomBound;
}

static void advance(Particle& p) {
    if (p.delay == 1) {
        state.game.SoundCue = CueExplosion;
    }
    if (p.delay != 0) {
        p.delay = static_cast<int16_t>(p.delay - 1);
        return;
    }
    p.vy = p.vy + Gravity;
    p.x = p.x + p.vx;
    p.y = p.y + p.vy;
}

bool updateParticles() {
    const bool alive = state.game.ParticleList.count > 0;
    int32_t kept = 0;
    for (int32_t i = 0; i < state.game.ParticleList.count; ++i) {
        Particle p = state.game.ParticleList.items[i];
        advance(p);
        if (!outOfBounds(p)) {
            state.game.ParticleList.items[kept++] = p;
        }
    }
    state.game.ParticleList.count = kept;
    return alive;
}

void clearParticles() {
    state.game.ParticleList.count = 0;
}

} // namespace game
