// A fresh game state at start-up values and a back buffer with the plain
// test sprites, for every composed-frame test.
#pragma once

#include <gtest/gtest.h>

#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "game/particles.h"
#include "game/random.h"
#include "game/state.h"
#include "present/compose.h"
#include "tests/present/frame_reading.h"
#include "tests/present/test_sprites.h"
#include "tests/support/rules_start_state.h"

namespace present_test {

class ComposedFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::restoreRulesStartState();
        game::seedRandom(4711);
        state.composition.skyScroll = 0.0f;
        present::fillRotationOffsetTable();
        openTestScreen();
        loadTestSprites();
    }
    void TearDown() override { draw::discardSprites(); }
};

struct Point {
    int32_t x, y;
};

// A gem square of the test sprites: exactly where it should be, whole.
inline void expectGemSquare(uint32_t colour, int32_t x, int32_t y) {
    const Box box = findColour(colour);
    EXPECT_EQ(box.left, x);
    EXPECT_EQ(box.top, y);
    EXPECT_EQ(box.right, x + GemSquare - 1);
    EXPECT_EQ(box.bottom, y + GemSquare - 1);
    EXPECT_EQ(box.pixels, GemSquare * GemSquare);
}

// The generator's next value, to tell whether something drew from it.
inline int32_t nextDraw() {
    return game::random(1000000);
}

// Paused, the preview's four slots show grey gems besides the one expected.
inline void expectGreyGemBesidesThePreview(int32_t x, int32_t y) {
    EXPECT_TRUE(filledWith(GreyGemColour, x, y, GemSquare, GemSquare)) << x << ", " << y;
    EXPECT_EQ(findColour(GreyGemColour).pixels, 5 * GemSquare * GemSquare);
}

} // namespace present_test
