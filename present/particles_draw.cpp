#include <cstdint>

#include "draw/sprites.h"
#include "game/particles.h"
#include "game/random.h"
#include "game/state.h"
#include "present/catalogue.h"
#include "present/compose.h"

namespace present {

namespace {

// A waiting particle trembles by up to one pixel on each axis; the y draw
// comes first so that a seeded game always trembles alike.
void drawTrembling(int32_t sprite, const game::Particle& p) {
    const int32_t dy = game::random(2);
    const int32_t dx = game::random(2);
    draw::drawSpriteKeyed(sprite, toPixel(p.x + static_cast<float>(dx) - 1.0f),
                          toPixel(p.y + static_cast<float>(dy) - 1.0f));
}

} // namespace

// In list order, so later particles cover earlier ones. Paused, a particle
// neither trembles nor shows its colour.
void drawParticles() {
    for (int32_t n = 0; n < game::ParticleList.count; n++) {
        const game::Particle& p = game::ParticleList.items[n];
        if (game::paused != 0) {
            draw::drawSpriteKeyed(SpriteGreyGem, toPixel(p.x), toPixel(p.y));
            continue;
        }
        const int32_t sprite = SpriteGemBase + toPixel(p.colour);
        if (p.delay == 0) {
            draw::drawSpriteKeyed(sprite, toPixel(p.x), toPixel(p.y));
        } else {
            drawTrembling(sprite, p);
        }
    }
}

} // namespace present
