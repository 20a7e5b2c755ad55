// The landing markers under the falling block's target columns.
#include "tests/present/compose_fixture.h"

namespace present_test {
namespace {

void fillColumn(int32_t column, int32_t fromRow) {
    for (int32_t row = fromRow; row < game::WellRows; row++) {
        state.game.WellGrid[column][row] = 1 + row % 4;
    }
}

class LandingMarkers : public ComposedFrame {
  protected:
    void SetUp() override {
        ComposedFrame::SetUp();
        state.game.GamePhase = game::Falling;
        state.game.FallingBlock = game::FallingBlockRecord{0, 0, 0, 0, 0, 64, -32, -32.0f};
    }
};

TEST_F(LandingMarkers, OverAnEmptyColumnTheyStandInTheTwoBottomRows) {
    state.game.FallingBlock.targetX = 0;

    present::composeFrame();

    EXPECT_EQ(state.composition.markerYLeft, 320);
    EXPECT_EQ(state.composition.markerYRight, 320);
    const Box markers = findColour(MarkerColour);
    EXPECT_EQ(markers.left, 29);
    EXPECT_EQ(markers.top, 388);
    EXPECT_EQ(markers.right, 29 + 63);
    EXPECT_EQ(markers.bottom, 420 + 31);
    EXPECT_EQ(markers.pixels, 4 * GemSquare * GemSquare);
}

// They follow where the block is going, not where it is: x is still 0 here.
TEST_F(LandingMarkers, OverAFullColumnTheyStandAboveTheWell) {
    fillColumn(2, 0);
    fillColumn(3, 9);

    present::composeFrame();

    EXPECT_EQ(state.composition.markerYLeft, -64);
    EXPECT_EQ(state.composition.markerYRight, 32 * 9 - 64);
    EXPECT_TRUE(filledWith(MarkerColour, 29 + 64, 68 - 64, GemSquare, GemSquare));
    EXPECT_TRUE(filledWith(MarkerColour, 29 + 64, 68 - 32, GemSquare, GemSquare));
    EXPECT_TRUE(filledWith(MarkerColour, 29 + 96, 68 + 224, GemSquare, GemSquare));
    EXPECT_TRUE(filledWith(MarkerColour, 29 + 96, 68 + 256, GemSquare, GemSquare));
    EXPECT_EQ(findColour(MarkerColour).pixels, 4 * GemSquare * GemSquare);
}

TEST_F(LandingMarkers, CountEveryEmptyCellOfTheColumn) {
    state.game.FallingBlock.targetX = 320;
    state.game.WellGrid[10][3] = 2; // a gem with a gap under it still counts its gap
    state.game.WellGrid[11][0] = 1;
    state.game.WellGrid[11][1] = 1;

    present::computeLandingMarkers();

    EXPECT_EQ(state.composition.markerYLeft, 32 * 11 - 64);
    EXPECT_EQ(state.composition.markerYRight, 32 * 10 - 64);
}

TEST_F(LandingMarkers, AreDrawnWhilePausedToo) {
    state.game.paused = 1;

    present::composeFrame();

    EXPECT_EQ(findColour(MarkerColour).pixels, 4 * GemSquare * GemSquare);
}

class NoMarkers : public ComposedFrame, public ::testing::WithParamInterface<int32_t> {};

TEST_P(NoMarkers, OutsideTheFallingPhase) {
    state.game.GamePhase = GetParam();
    state.game.FallingBlock = game::FallingBlockRecord{1, 2, 3, 4, 64, 64, 0, 0.0f};
    state.composition.markerYLeft = 12345;
    state.composition.markerYRight = 12345;

    present::composeFrame();

    EXPECT_EQ(findColour(MarkerColour).pixels, 0);
    EXPECT_EQ(state.composition.markerYLeft, 12345);
}

INSTANTIATE_TEST_SUITE_P(EveryOtherPhase, NoMarkers,
                         ::testing::Values(game::Title, game::NewGame, game::Entering,
                                           game::Dropping, game::LockDelay, game::Sliding,
                                           game::Matching, game::Clearing, game::Exploding,
                                           game::Collapsing, game::NextTurn, game::GameOver,
                                           game::GameOverEnd));

// The block comes down onto its markers: they are drawn over it, and the
// bush of the foreground over them.
TEST_F(LandingMarkers, LieOverTheBlockAndUnderTheForeground) {
    loadTestBackdropAndForeground();
    state.game.FallingBlock = game::FallingBlockRecord{1, 2, 3, 4, 320, 320, 288, 288.0f};
    fillColumn(10, 11);
    fillColumn(11, 11);

    present::composeFrame();

    EXPECT_EQ(draw::readPixel(29 + 320 + 5, 68 + 32 * 9 + 5), MarkerColour);
    EXPECT_EQ(draw::readPixel(29 + 320 + 5, 68 + 32 * 10 + 5), MarkerColour);
    EXPECT_EQ(draw::readPixel(370, 68 + 32 * 10 + 5), BushColour);
    EXPECT_EQ(draw::readPixel(29 + 320 + 5, 68 + 32 * 11 + 5), GemColours[4]);
    EXPECT_EQ(findColour(GemColours[1]).pixels, 0);
}

} // namespace
} // namespace present_test
