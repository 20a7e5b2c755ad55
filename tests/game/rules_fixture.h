// Shared set-up for the rules' tests: a fresh state, a fixed random seed
// and one frame of the rules as the frame loop runs it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "game/cascade.h"
#include "game/particles.h"
#include "game/random.h"
#include "game/state.h"
#include "game/turn.h"
#include "tests/support/rules_start_state.h"

namespace rules_test {

using namespace game;

inline void frame() {
    clearPlayLatchesWhilePaused();
    turnStep();
    countUpScore();
    state.game.SoundCue = CueNone;
}

inline void frames(int n) {
    for (int i = 0; i < n; ++i) {
        frame();
    }
}

inline void place(std::initializer_list<std::pair<int, int>> cells, int colour) {
    for (auto [col, row] : cells) {
        state.game.WellGrid[col][row] = colour;
    }
}

inline int gemsInWell() {
    int n = 0;
    for (int col = 0; col < WellColumns; ++col) {
        for (int row = 0; row < WellRows; ++row) {
            n += state.game.WellGrid[col][row] > 0 ? 1 : 0;
        }
    }
    return n;
}

// A block of four colours standing in the well at (x, y), falling.
inline void putBlock(int x, int y, int tl = 1, int tr = 2, int br = 3, int bl = 4) {
    state.game.FallingBlock = FallingBlockRecord{tl, tr, br, bl, x, x, y, static_cast<float>(y)};
    state.game.GamePhase = Falling;
}

class Rules : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::restoreRulesStartState();
        seedRandom(12345);
    }
};

} // namespace rules_test
