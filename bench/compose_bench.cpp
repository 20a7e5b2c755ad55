// The cost of composing the heaviest frame the game can ask for, with the
// game's own pictures: a full well, a block turning over it, 144 particles,
// eight-digit panel numbers and the landing markers. The frame has to be
// composed within 0.25 ms, a small part of the 16 ms between frames. Beside
// it, the frame of most of a game: a block falling into a well with a few
// gems in it, which decides what the game costs in play.
#include <benchmark/benchmark.h>

#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "game/particles.h"
#include "game/random.h"
#include "game/state.h"
#include "present/catalogue.h"
#include "present/compose.h"
#include "tests/support/rules_start_state.h"

namespace {

void fillTheWell() {
    for (int32_t c = 0; c < game::WellColumns; c++) {
        for (int32_t r = 0; r < game::WellRows; r++) {
            ::state.game.WellGrid[c][r] = 1 + (c + r) % 4;
            ::state.game.SlideOffsets[c][r] = (c * 7 + r * 3) % 33;
        }
    }
}

// Half of them still trembling on their cells, half in flight across the
// picture.
void spawnEveryParticle() {
    game::clearParticles();
    for (int32_t c = 0; c < game::WellColumns; c++) {
        for (int32_t r = 0; r < game::WellRows; r++) {
            const bool waiting = (c + r) % 2 == 0;
            game::spawnParticle(c, r, 1 + (c * r) % 4, waiting ? 40 : 0);
        }
    }
    for (int32_t frame = 0; frame < 20; frame++) {
        game::updateParticles();
    }
}

void heaviestFrame() {
    test_support::restoreRulesStartState();
    game::seedRandom(1);
    present::fillRotationOffsetTable();
    draw::openScreen();
    present::loadSceneSprites();
    present::loadDigitSprites();
    fillTheWell();
    spawnEveryParticle();
    ::state.game.NextBlock = game::NextBlockRecord{1, 2, 3, 4};
    ::state.game.FallingBlock = game::FallingBlockRecord{4, 3, 2, 1, 160, 192, 40, 40.0f};
    ::state.game.GamePhase = game::Falling;
    ::state.game.hiScore = 98765432;
    ::state.game.score = 88888888;
    ::state.game.gemsCleared = 77777777;
    ::state.game.level = 12345678;
}

// A few gems on the floor of the well and a block falling, without particles.
void playFrame() {
    heaviestFrame();
    game::clearParticles();
    for (int32_t c = 0; c < game::WellColumns; c++) {
        for (int32_t r = 0; r < game::WellRows; r++) {
            ::state.game.WellGrid[c][r] = r >= game::WellRows - 2 ? 1 + (c + r) % 4 : 0;
            ::state.game.SlideOffsets[c][r] = 0;
        }
    }
    ::state.game.hiScore = 1200;
    ::state.game.score = 300;
    ::state.game.gemsCleared = 12;
    ::state.game.level = 1;
}

// The frame set up, composed again and again with the block's turn held at
// `rotation` frames from its end.
void composeRepeatedly(benchmark::State& state, int32_t rotation) {
    for (auto _ : state) {
        ::state.game.rotationFrames = rotation;
        present::composeFrame();
        benchmark::ClobberMemory();
    }
    draw::discardSprites();
}

void BM_ComposeHeaviestFrame(benchmark::State& state) {
    heaviestFrame();
    if (::state.game.ParticleList.count != game::MaxParticles) {
        state.SkipWithError("the frame is not the heaviest: particles are missing");
    }
    composeRepeatedly(state, 5);
}
BENCHMARK(BM_ComposeHeaviestFrame)->Unit(benchmark::kMicrosecond);

void BM_ComposePlayFrame(benchmark::State& state) {
    playFrame();
    composeRepeatedly(state, 0);
}
BENCHMARK(BM_ComposePlayFrame)->Unit(benchmark::kMicrosecond);

} // namespace
