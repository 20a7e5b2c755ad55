// The falling block, its quarter-turn animation and the preview.
#include <array>

#include "tests/present/compose_fixture.h"

namespace present_test {
namespace {

// The block stands at well (96, 128): its slots' home corners on the screen.
constexpr Point TopLeftHome{125, 196};
constexpr Point TopRightHome{157, 196};
constexpr Point BottomRightHome{157, 228};
constexpr Point BottomLeftHome{125, 228};

struct RotationCase {
    const char* what;
    int32_t column; // 0 after a counter-clockwise turn, 8 after a clockwise one
    int32_t frame;
    std::array<Point, 4> gems; // top-left, top-right, bottom-right, bottom-left gem
};

class RotatingBlock : public ComposedFrame, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotatingBlock, EachGemComesHomeFromTheSlotItsColourCameFrom) {
    const RotationCase& c = GetParam();
    SCOPED_TRACE(c.what);
    state.game.FallingBlock = game::FallingBlockRecord{1, 2, 3, 4, 96, 96, 128, 128.0f};
    state.game.GamePhase = game::Dropping;
    state.game.rotationColumn = c.column;
    state.game.rotationFrames = c.frame;

    present::composeFrame();

    for (int32_t gem = 0; gem < 4; gem++) {
        SCOPED_TRACE(gem);
        expectGemSquare(GemColours[gem + 1], c.gems[gem].x, c.gems[gem].y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FramesOfBothTurns, RotatingBlock,
    ::testing::Values(
        RotationCase{"counter-clockwise, first frame: on the slot each colour left",
                     0,
                     8,
                     {TopRightHome, BottomRightHome, BottomLeftHome, TopLeftHome}},
        RotationCase{"counter-clockwise, half way: bulging outward",
                     0,
                     4,
                     {Point{141, 180}, Point{173, 212}, Point{141, 244}, Point{109, 212}}},
        RotationCase{"counter-clockwise, done: home",
                     0,
                     0,
                     {TopLeftHome, TopRightHome, BottomRightHome, BottomLeftHome}},
        RotationCase{"clockwise, first frame: on the slot each colour left",
                     8,
                     8,
                     {BottomLeftHome, TopLeftHome, TopRightHome, BottomRightHome}},
        RotationCase{"clockwise, half way: bulging outward",
                     8,
                     4,
                     {Point{109, 212}, Point{141, 180}, Point{173, 212}, Point{141, 244}}},
        RotationCase{"clockwise, done: home",
                     8,
                     0,
                     {TopLeftHome, TopRightHome, BottomRightHome, BottomLeftHome}},
        RotationCase{"counter-clockwise, one frame before the end",
                     0,
                     1,
                     {Point{129, 190}, Point{163, 200}, Point{153, 234}, Point{119, 224}}}));

TEST_F(ComposedFrame, RotationCountsDownOverEightFramesAndRaisesItsCueAtTheEnd) {
    state.game.rotationFrames = 8;
    for (int32_t frame = 1; frame <= 10; frame++) {
        state.game.SoundCue = game::CueNone;
        present::composeFrame();
        EXPECT_EQ(state.game.rotationFrames, frame <= 8 ? 8 - frame : 0) << "frame " << frame;
        EXPECT_EQ(state.game.SoundCue, frame == 8 ? game::CueRotationEnd : game::CueNone)
            << "frame " << frame;
    }
}

TEST_F(ComposedFrame, RotationEndOverwritesTheRulesCueAndRunsOnWhilePaused) {
    state.game.paused = 1;
    state.game.rotationFrames = 1;
    state.game.SoundCue = game::CueImpact;

    present::composeFrame();

    EXPECT_EQ(state.game.rotationFrames, 0);
    EXPECT_EQ(state.game.SoundCue, game::CueRotationEnd);
}

TEST_F(ComposedFrame, NoRotationLeavesTheCueAlone) {
    state.game.SoundCue = game::CueMatch;

    present::composeFrame();

    EXPECT_EQ(state.game.rotationFrames, 0);
    EXPECT_EQ(state.game.SoundCue, game::CueMatch);
}

TEST_F(ComposedFrame, PreviewShowsTheNextBlockInItsFourSlots) {
    state.game.NextBlock = game::NextBlockRecord{4, 3, 2, 1};

    present::composeFrame();

    expectGemSquare(GemColours[4], 500, 135);
    expectGemSquare(GemColours[3], 532, 135);
    expectGemSquare(GemColours[2], 532, 167);
    expectGemSquare(GemColours[1], 500, 167);
}

// Locked gems leave their slots empty; the rest of the block is still drawn
// wherever it stands, above the well included.
TEST_F(ComposedFrame, BlockWithEmptySlotsDrawsOnlyItsGems) {
    state.game.FallingBlock = game::FallingBlockRecord{0, 2, 0, 4, 160, 160, -20, -20.0f};
    state.game.GamePhase = game::Dropping;

    present::composeFrame();

    EXPECT_EQ(findColour(GemColours[1]).pixels, 0);
    EXPECT_EQ(findColour(GemColours[3]).pixels, 0);
    expectGemSquare(GemColours[2], 29 + 192, 48);
    expectGemSquare(GemColours[4], 29 + 160, 80);
}

} // namespace
} // namespace present_test
