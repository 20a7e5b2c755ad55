// The heaviest draw load of one frame on the back buffer, with the game's own
// pictures and nothing but the sprite operations: the sky twice, the two
// full-screen keyed pictures, a full well of 144 gems, the preview and the
// block, 32 digits, 144 particles and the four markers. A whole composed
// frame has to fit in 0.5 ms; the parts show where the time goes.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/back_buffer.h"
#include "platform/screen.h"
#include "platform/sprites.h"
#include "present/catalogue.h"

namespace {

void openAndLoad() {
    platform::openScreenInWindow(nullptr, 0, 0, platform::ScreenWidth, platform::ScreenHeight, 1, 0,
                                 0);
    present::loadSceneSprites();
    present::loadDigitSprites();
}

void clearAndDrawSky() {
    platform::clearScreen(platform::rgb(30, 120, 10));
    platform::drawSprite(present::SpriteSky, 130, 69);
    platform::drawSprite(present::SpriteSky, -254, 69);
}

void drawGems() {
    for (int32_t r = 0; r < 12; ++r) {
        for (int32_t c = 0; c < 12; ++c) {
            const int32_t slide = (c * 7 + r * 3) % 33;
            platform::drawSpriteKeyed(present::SpriteGemBase + 1 + (c + r) % 4, 29 + 32 * c - slide,
                                      68 + 32 * r + slide / 4);
        }
    }
    for (int32_t i = 0; i < 4; ++i) {
        platform::drawSpriteKeyed(present::SpriteGemBase + 1 + i, 500 + 32 * (i % 2),
                                  135 + 32 * (i / 2));
        platform::drawSpriteKeyed(present::SpriteGemBase + 4 - i, 189 + 32 * (i % 2) + 6,
                                  108 + 32 * (i / 2) - 13);
    }
}

void drawDigits() {
    for (int32_t y : {75, 300, 360, 420}) {
        for (int32_t i = 0; i < 8; ++i) {
            platform::drawSpriteKeyed(present::SpriteDigitBase + (i * 3 + y) % 10, 398 + 32 * i, y);
        }
    }
}

// Spread over the well and beyond its edges, some partly off the picture.
void drawParticles() {
    for (int32_t i = 0; i < 144; ++i) {
        platform::drawSpriteKeyed(present::SpriteGemBase + 1 + i % 4, (i * 37) % 660 - 20,
                                  (i * 53) % 500 - 20);
    }
}

void drawMarkers() {
    for (int32_t i = 0; i < 4; ++i) {
        platform::drawSpriteKeyed(present::SpriteLandingMarker, 189 + 32 * (i % 2),
                                  388 + 32 * (i / 2));
    }
}

// Opens the screen with the game's pictures and times draw alone.
template <typename Draw> void measure(benchmark::State& state, Draw draw) {
    openAndLoad();
    for (auto _ : state) {
        draw();
        benchmark::DoNotOptimize(platform::backBuffer);
    }
    platform::closeScreen();
}

void drawSmallSprites() {
    drawGems();
    drawDigits();
    drawParticles();
    drawMarkers();
}

void BM_HeaviestDrawLoad(benchmark::State& state) {
    measure(state, [] {
        clearAndDrawSky();
        platform::drawSpriteKeyed(present::SpriteBackdrop, 0, 0);
        drawSmallSprites();
        platform::drawSpriteKeyed(present::SpriteForeground, 0, 0);
    });
}
BENCHMARK(BM_HeaviestDrawLoad)->Unit(benchmark::kMicrosecond);

void BM_ClearAndSky(benchmark::State& state) {
    measure(state, clearAndDrawSky);
}
BENCHMARK(BM_ClearAndSky)->Unit(benchmark::kMicrosecond);

void BM_FullScreenKeyedPictures(benchmark::State& state) {
    measure(state, [] {
        platform::drawSpriteKeyed(present::SpriteBackdrop, 0, 0);
        platform::drawSpriteKeyed(present::SpriteForeground, 0, 0);
    });
}
BENCHMARK(BM_FullScreenKeyedPictures)->Unit(benchmark::kMicrosecond);

void BM_SmallSprites(benchmark::State& state) {
    measure(state, drawSmallSprites);
}
BENCHMARK(BM_SmallSprites)->Unit(benchmark::kMicrosecond);

} // namespace
