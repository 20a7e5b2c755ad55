// The grey picture of a paused game.
#include "tests/present/compose_fixture.h"

namespace present_test {
namespace {

void expectNoColouredGem() {
    for (int32_t colour = 1; colour <= 4; colour++) {
        EXPECT_EQ(findColour(GemColours[colour]).pixels, 0) << "colour " << colour;
    }
}

TEST_F(ComposedFrame, PausedGameShowsEveryGemGreyAndNothingElse) {
    state.game.WellGrid[0][11] = 1;
    state.game.WellGrid[5][11] = 2;
    state.game.SlideOffsets[5][11] = 12;
    state.game.WellGrid[6][10] = 3;
    state.game.NextBlock = game::NextBlockRecord{1, 2, 3, 4};
    state.game.FallingBlock = game::FallingBlockRecord{4, 3, 2, 1, 160, 160, 32, 32.0f};
    state.game.rotationFrames = 4;
    state.game.rotationColumn = 0;
    state.game.GamePhase = game::LockDelay;
    state.game.paused = 1;

    present::composeFrame();

    expectNoColouredGem();
    const Point gems[] = {
        {29, 420},  {29 + 160 - 12, 420 + 3},
        {221, 388}, // the well
        {500, 135}, {532, 135},
        {532, 167}, {500, 167}, // the preview
        {205, 84},  {237, 116},
        {205, 148}, {173, 116}, // the block, half turned
    };
    for (const Point& gem : gems) {
        EXPECT_TRUE(filledWith(GreyGemColour, gem.x, gem.y, GemSquare, GemSquare))
            << gem.x << ", " << gem.y;
    }
    EXPECT_EQ(findColour(GreyGemColour).pixels, 11 * GemSquare * GemSquare);
}

// At the title the block stands on the preview and every slot is empty:
// paused, the four slots still show grey gems.
TEST_F(ComposedFrame, PausedTitleShowsGreyGemsInThePreview) {
    state.game.paused = 1;

    present::composeFrame();

    expectNoColouredGem();
    const Box grey = findColour(GreyGemColour);
    EXPECT_EQ(grey.left, 500);
    EXPECT_EQ(grey.top, 135);
    EXPECT_EQ(grey.right, 563);
    EXPECT_EQ(grey.bottom, 198);
    EXPECT_EQ(grey.pixels, 4 * GemSquare * GemSquare);
}

TEST_F(ComposedFrame, UnpausedTitleShowsNoGemAtAll) {
    present::composeFrame();

    expectNoColouredGem();
    EXPECT_EQ(findColour(GreyGemColour).pixels, 0);
}

TEST_F(ComposedFrame, PausedBlockWithEmptySlotsIsStillGreyInEverySlot) {
    state.game.FallingBlock = game::FallingBlockRecord{0, 0, 0, 0, 320, 320, 352, 352.0f};
    state.game.GamePhase = game::Sliding;
    state.game.paused = 1;

    present::composeFrame();

    EXPECT_TRUE(filledWith(GreyGemColour, 349, 420, 2 * GemSquare, GemSquare));
    EXPECT_TRUE(filledWith(GreyGemColour, 349, 452, 2 * GemSquare, 28)); // the rest is off-screen
}

} // namespace
} // namespace present_test
