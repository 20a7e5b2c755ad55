#include <cstdint>

#include "game/particles.h"
#include "game/random.h"
#include "game/state.h"
#include "present/catalogue.h"
#include "present/compose.h"
#include "present/scene.h"

namespace present {

namespace {

// A waiting particle trembles by up to one pixel on each axis; the y draw
// comes first so that a seeded game always trembles alike.
Placed trembling(int32_t sprite, const game::Particle& p) {
    const int32_t dy = game::random(2);
    const int32_t dx = game::random(2);
    return placeKeyed(sprite, toPixel(p.x + static_cast<float>(dx) - 1.0f),
                      toPixel(p.y + static_cast<float>(dy) - 1.0f));
}

Placed placeParticle(const game::Particle& p) {
    if (state.game.paused != 0) {
        return placeKeyed(SpriteGreyGem, toPixel(p.x), toPixel(p.y));
    }
    const int32_t sprite = SpriteGemBase + toPixel(p.colour);
    return p.delay == 0 ? placeKeyed(sprite, toPixel(p.x), toPixel(p.y)) : trembling(sprite, p);
}

} // namespace

// In list order, so later particles cover earlier ones. Paused, a particle
// neither trembles nor shows its colour.
void placeParticles(Scene& scene) {
    Placed* places = scene.keyed + FirstParticlePlace;
    for (int32_t n = 0; n < game::MaxParticles; n++) {
        places[n] = n < state.game.ParticleList.count
                        ? placeParticle(state.game.ParticleList.items[n])
                        : Placed{};
    }
}

} // namespace present
