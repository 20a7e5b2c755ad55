// The heaviest frames the rules can meet: target 20 microseconds each.
#include <benchmark/benchmark.h>

#include "game/cascade.h"
#include "game/particles.h"
#include "game/random.h"
#include "game/state.h"
#include "game/turn.h"
#include "tests/support/rules_start_state.h"

namespace {

using namespace game;

void fillWell(bool oneColour) {
    for (int32_t col = 0; col < WellColumns; ++col) {
        for (int32_t row = 0; row < WellRows; ++row) {
            ::state.game.WellGrid[col][row] = oneColour ? 2 : (col + row) % 2 + 1;
        }
    }
}

void spawnFlyingParticles() {
    clearParticles();
    for (int32_t i = 0; i < MaxParticles; ++i) {
        spawnParticle(i % WellColumns, i / WellColumns, i % 4 + 1, 0);
    }
}

// A full well of one colour: the frame that marks every cell, clears all
// 144 gems into particles and runs their first update.
void BM_ClearWholeWell(benchmark::State& state) {
    test_support::restoreRulesStartState();
    seedRandom(1);
    for (auto _ : state) {
        fillWell(true);
        clearParticles();
        ::state.game.GamePhase = Sliding;
        turnStep();
        benchmark::DoNotOptimize(::state.game.ParticleList.count);
    }
}
BENCHMARK(BM_ClearWholeWell);

// A full well while 144 particles fly: one waiting frame of the cascade.
void BM_FullWellWithParticlesInFlight(benchmark::State& state) {
    test_support::restoreRulesStartState();
    seedRandom(1);
    fillWell(false);
    spawnFlyingParticles();
    for (auto _ : state) {
        ::state.game.GamePhase = Exploding;
        for (int32_t i = 0; i < MaxParticles; ++i) {
            ::state.game.ParticleList.items[i].y = 100.0f;
            ::state.game.ParticleList.items[i].vy = -6.0f;
        }
        ::state.game.ParticleList.count = MaxParticles;
        turnStep();
        countUpScore();
        benchmark::DoNotOptimize(::state.game.ParticleList.count);
    }
}
BENCHMARK(BM_FullWellWithParticlesInFlight);

// The collapse frame with the most moves: the lower half full, the upper
// half one row above a gap in every column.
void BM_CollapseFrame(benchmark::State& state) {
    test_support::restoreRulesStartState();
    for (auto _ : state) {
        fillWell(false);
        for (int32_t col = 0; col < WellColumns; ++col) {
            ::state.game.WellGrid[col][6] = Empty;
        }
        ::state.game.GamePhase = Collapsing;
        turnStep();
        benchmark::DoNotOptimize(::state.game.WellGrid[0][11]);
    }
}
BENCHMARK(BM_CollapseFrame);

} // namespace
