// The gems of the well, with their diagonal slide.
#include "present/catalogue.h"
#include "tests/present/compose_fixture.h"

namespace present_test {
namespace {

struct SlideCase {
    int32_t offset;
    int32_t left; // pixels left of the cell
    int32_t down; // pixels below the cell
};

class SlidingGem : public ComposedFrame, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlidingGem, MovesAlongTheSlopeOfTheGems) {
    const SlideCase& c = GetParam();
    state.game.WellGrid[6][4] = 3;
    state.game.SlideOffsets[6][4] = c.offset;

    present::composeFrame();

    expectGemSquare(GemColours[3], 29 + 32 * 6 - c.left, 68 + 32 * 4 + c.down);
}

INSTANTIATE_TEST_SUITE_P(Offsets, SlidingGem,
                         ::testing::Values(SlideCase{0, 0, 0}, SlideCase{4, 4, 1},
                                           SlideCase{12, 12, 3}, SlideCase{32, 32, 8},
                                           SlideCase{3, 3, 0}, SlideCase{7, 7, 1}));

TEST_F(ComposedFrame, EveryCellOfTheWellIsDrawnAtItsPlace) {
    for (int32_t c = 0; c < 12; c++) {
        for (int32_t r = 0; r < 12; r++) {
            state.game.WellGrid[c][r] = 1 + (c + 2 * r) % 4;
        }
    }

    present::composeFrame();

    for (int32_t c = 0; c < 12; c++) {
        for (int32_t r = 0; r < 12; r++) {
            EXPECT_TRUE(filledWith(GemColours[state.game.WellGrid[c][r]], 29 + 32 * c, 68 + 32 * r,
                                   GemSquare, GemSquare))
                << "cell " << c << ", " << r;
        }
    }
    EXPECT_EQ(draw::readPixel(29 + 32 * 12, 240), GrassColour);
    EXPECT_EQ(draw::readPixel(28, 240), GrassColour);
    EXPECT_EQ(draw::readPixel(100, 68 + 32 * 12), GrassColour);
}

// A sliding gem is drawn in the same pass as its neighbours: it covers the
// gem to its left and the one above, and is covered by the gem to its right
// and the row below.
TEST_F(ComposedFrame, LaterCellsCoverEarlierOnes) {
    state.game.WellGrid[4][5] = 1; // left neighbour, drawn before
    state.game.WellGrid[5][5] = 2; // the sliding gem
    state.game.SlideOffsets[5][5] = 12;
    state.game.WellGrid[5][6] = 4; // the row below, drawn after
    state.game.SlideOffsets[5][6] = 0;

    present::composeFrame();

    const int32_t slidX = 29 + 32 * 5 - 12;
    const int32_t slidY = 68 + 32 * 5 + 3;
    // Over the left neighbour's right part.
    EXPECT_EQ(draw::readPixel(slidX, slidY), GemColours[2]);
    EXPECT_EQ(draw::readPixel(slidX - 1, slidY), GemColours[1]);
    // Under the top rows of the row below.
    EXPECT_EQ(draw::readPixel(29 + 32 * 5, 68 + 32 * 6), GemColours[4]);
    EXPECT_EQ(draw::readPixel(29 + 32 * 5, 68 + 32 * 6 - 1), GemColours[2]);
}

TEST_F(ComposedFrame, TheFloorRowIsNeverDrawn) {
    const uint32_t floorColour = draw::rgb(255, 128, 0);
    loadGemSprite(present::SpriteGemBase + game::Floor, floorColour);

    present::composeFrame();

    EXPECT_EQ(findColour(floorColour).pixels, 0);
}

// The well's bottom rows lie partly behind the bushes of the foreground.
TEST_F(ComposedFrame, GemsBehindTheBushesAreDrawnAndThenCovered) {
    loadTestBackdropAndForeground();
    state.game.WellGrid[10][10] = 2;
    state.game.WellGrid[11][10] = 3;

    present::composeFrame();

    const int32_t y = 68 + 32 * 10 + 10;
    EXPECT_EQ(draw::readPixel(29 + 32 * 10 + 5, y), GemColours[2]);
    EXPECT_EQ(draw::readPixel(370, y), BushColour);
    EXPECT_EQ(draw::readPixel(29 + 32 * 11 + 5, y), BushColour);
    EXPECT_EQ(findColour(GemColours[3]).pixels, 0);
}

} // namespace
} // namespace present_test
