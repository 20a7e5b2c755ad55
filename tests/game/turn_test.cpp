#include <array>

#include "tests/game/rules_fixture.h"

namespace rules_test {
namespace {

using Gems = std::array<int, 4>;

Gems blockGems() {
    return {state.game.FallingBlock.topLeft, state.game.FallingBlock.topRight,
            state.game.FallingBlock.bottomRight, state.game.FallingBlock.bottomLeft};
}

class Turn : public Rules {
  protected:
    // The start frame: the reset and the first entry step.
    void startGame() {
        state.game.ControlLatches.start = KeyPressed;
        frame();
        state.game.ControlLatches.start = KeyUp;
    }

    // On to the frame in which the block arrives at the entry.
    void enter() { frames(25); }

    void fillEntryColumnsFromRowTwo() {
        for (int row = 2; row < WellRows; ++row) {
            place({{5, row}, {6, row}}, row % 2 + 1);
        }
    }

    // A block whose fall position is just above landing on the floor: the
    // second fall step rounds 319.5 to 320 and lands it.
    void blockAboutToLand(int x) {
        putBlock(x, 319);
        state.game.FallingBlock.fallPosition = 319.25f;
    }
};

TEST_F(Turn, StartFromTheTitleRunsTheResetAndTheFirstEntryStepInOneFrame) {
    state.game.ControlLatches.start = KeyPressed;
    frame();
    EXPECT_EQ(state.game.GamePhase, Entering);
    EXPECT_EQ(state.game.FallingBlock.x, 459);
    EXPECT_EQ(state.game.FallingBlock.y, 63);
}

TEST_F(Turn, OnlyAFreshStartPressLeavesTheTitle) {
    for (int latch : {KeyUp, KeyHeld}) {
        state.game.ControlLatches.start = latch;
        frame();
        EXPECT_EQ(state.game.GamePhase, Title) << latch;
    }
}

TEST_F(Turn, EntrySlideTakesTwentySixStepsAndFallingBeginsInTheArrivalFrame) {
    startGame();
    for (int step = 2; step <= 24; ++step) {
        frame();
        ASSERT_EQ(state.game.GamePhase, Entering) << step;
        EXPECT_EQ(state.game.FallingBlock.x, 471 - 12 * step);
        EXPECT_EQ(state.game.FallingBlock.y, 67 - 4 * step);
    }
    frame();
    EXPECT_EQ(state.game.GamePhase, Entering);
    EXPECT_EQ(state.game.FallingBlock.x, 171);
    EXPECT_EQ(state.game.FallingBlock.y, -32);
    frame();
    EXPECT_EQ(state.game.GamePhase, Falling);
    EXPECT_EQ(state.game.FallingBlock.x, EntryX);
    EXPECT_EQ(state.game.FallingBlock.y, EntryY);
    EXPECT_FLOAT_EQ(state.game.FallingBlock.fallPosition, -31.875f);
}

class EntryBlocked : public Turn, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EntryBlocked, GameIsOverOnArrivalAndTheWholeWellBursts) {
    startGame();
    auto [col, row] = GetParam();
    place({{col, row}, {0, 11}, {11, 11}, {3, 6}}, 2);
    frames(24);
    EXPECT_EQ(state.game.GamePhase, Entering);
    state.game.ControlLatches.moveLeft = KeyPressed;
    frame();
    EXPECT_EQ(state.game.GamePhase, GameOver);
    EXPECT_EQ(state.game.FallingBlock.targetX, EntryX) << "the player cannot move the block";
    EXPECT_EQ(gemsInWell(), 0);
    EXPECT_EQ(state.game.ParticleList.count, 4);
    EXPECT_EQ(blockGems(), (Gems{0, 0, 0, 0}));
    EXPECT_EQ(state.game.NextBlock.topLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(Turn, EntryBlocked,
                         ::testing::Values(std::pair{5, 0}, std::pair{6, 0}, std::pair{5, 1},
                                           std::pair{6, 1}));

TEST_F(Turn, ABlockEntersAboveFullColumnsAndLandsWhenItsTopReachesRowZero) {
    startGame();
    fillEntryColumnsFromRowTwo();
    enter();
    EXPECT_EQ(state.game.GamePhase, Falling);
    frames(250);
    EXPECT_EQ(state.game.GamePhase, Falling);
    EXPECT_EQ(state.game.FallingBlock.y, -1);
    frame();
    EXPECT_EQ(state.game.GamePhase, LockDelay);
    EXPECT_EQ(state.game.FallingBlock.y, 0);
}

TEST_F(Turn, FallAtLevelOneRoundsHalvesToEven) {
    startGame();
    enter(); // the first fall step has run
    const std::array<std::pair<int, int>, 9> stepToY = {{{1, -32},
                                                         {4, -32},
                                                         {5, -31},
                                                         {11, -31},
                                                         {12, -30},
                                                         {20, -30},
                                                         {21, -29},
                                                         {251, -1},
                                                         {252, 0}}};
    int step = 1;
    for (auto [target, y] : stepToY) {
        frames(target - step);
        step = target;
        EXPECT_EQ(state.game.FallingBlock.y, y) << "after fall step " << step;
    }
}

TEST_F(Turn, FallSpeedGrowsWithTheLevelAndStopsAtSixteenPixels) {
    const std::array<std::pair<int, int>, 5> levelToY = {
        {{8, 1}, {16, 2}, {64, 8}, {128, 16}, {1000, 16}}};
    for (auto [lvl, pixels] : levelToY) {
        putBlock(0, 0);
        state.game.level = lvl;
        frame();
        EXPECT_EQ(state.game.FallingBlock.y, pixels) << "level " << lvl;
    }
}

TEST_F(Turn, HeldMoveKeyMovesOneColumnEveryEightFrames) {
    putBlock(160, 0);
    state.game.ControlLatches.moveLeft = KeyPressed;
    frame();
    EXPECT_EQ(state.game.FallingBlock.targetX, 128);
    EXPECT_EQ(state.game.FallingBlock.x, 156);
    state.game.ControlLatches.moveLeft = KeyHeld;
    frames(7);
    EXPECT_EQ(state.game.FallingBlock.x, 128);
    frame();
    EXPECT_EQ(state.game.FallingBlock.targetX, 96);
    EXPECT_EQ(state.game.FallingBlock.x, 124);
    state.game.ControlLatches.moveLeft = KeyUp;
    state.game.ControlLatches.moveRight = KeyHeld;
    frames(7);
    EXPECT_EQ(state.game.FallingBlock.x, 96);
    frame();
    EXPECT_EQ(state.game.FallingBlock.targetX, 128);
}

TEST_F(Turn, BothMoveKeysGoLeft) {
    putBlock(160, 0);
    state.game.ControlLatches.moveLeft = KeyPressed;
    state.game.ControlLatches.moveRight = KeyPressed;
    frame();
    EXPECT_EQ(state.game.FallingBlock.targetX, 128);
}

struct MoveCase {
    const char* what;
    int x, y;
    std::vector<std::pair<int, int>> occupied;
    int moveLeft, moveRight;
    int expectedTargetX;
};

class SidewaysMove : public Turn, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SidewaysMove, FollowsTheCellBesideTheBlock) {
    const MoveCase& c = GetParam();
    putBlock(c.x, c.y);
    for (auto [col, row] : c.occupied) {
        state.game.WellGrid[col][row] = 1;
    }
    state.game.ControlLatches.moveLeft = c.moveLeft;
    state.game.ControlLatches.moveRight = c.moveRight;
    frame();
    EXPECT_EQ(state.game.FallingBlock.targetX, c.expectedTargetX) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Turn, SidewaysMove,
    ::testing::Values(
        MoveCase{"left wall", 0, 0, {}, 1, 0, 0}, MoveCase{"right wall", 320, 0, {}, 0, 1, 320},
        MoveCase{"right to the last column", 288, 0, {}, 0, 1, 320},
        MoveCase{"at the entry row 1 decides", 160, -32, {{4, 1}}, 1, 0, 160},
        MoveCase{"at the entry row 2 does not matter", 160, -32, {{4, 2}}, 1, 0, 128},
        MoveCase{"just below the entry row 2 decides", 160, -31, {{4, 2}}, 1, 0, 160},
        MoveCase{"up to y 31 row 2 decides", 160, 31, {{7, 2}}, 0, 1, 160},
        MoveCase{"aligned: the cell below the bottom row decides", 160, 64, {{4, 4}}, 1, 0, 160},
        MoveCase{"aligned: a lower gem does not matter", 160, 64, {{4, 5}}, 1, 0, 128},
        MoveCase{"right refused by the cell below", 160, 64, {{7, 4}}, 0, 1, 160},
        MoveCase{"held key moves too", 160, 64, {}, 2, 0, 128},
        // A gem above a free cell beside the block: a settled well holds
        // none, but the move would run the block into it, so it is refused.
        MoveCase{"hanging gem beside the bottom gem", 160, 64, {{4, 3}}, 1, 0, 160},
        MoveCase{"hanging gem beside the top gem", 160, 64, {{7, 2}}, 0, 1, 160}));

TEST_F(Turn, ANewMoveWaitsForTheApproachToArrive) {
    putBlock(160, 0);
    state.game.ControlLatches.moveRight = KeyPressed;
    frame();
    state.game.ControlLatches.moveRight = KeyPressed;
    frame();
    EXPECT_EQ(state.game.FallingBlock.targetX, 192);
    EXPECT_EQ(state.game.FallingBlock.x, 168);
}

struct RotationCase {
    int ccw, cw;
    Gems expected;
    int frames, column;
};

class Rotation : public Turn, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(Rotation, TurnsTheFourGems) {
    const RotationCase& c = GetParam();
    putBlock(160, 0, 1, 2, 3, 4);
    state.game.ControlLatches.rotateCcw = c.ccw;
    state.game.ControlLatches.rotateCw = c.cw;
    frame();
    EXPECT_EQ(blockGems(), c.expected);
    EXPECT_EQ(state.game.rotationFrames, c.frames);
    EXPECT_EQ(state.game.rotationColumn, c.column);
}

INSTANTIATE_TEST_SUITE_P(Turn, Rotation,
                         ::testing::Values(RotationCase{1, 0, {2, 3, 4, 1}, 8, 0},
                                           RotationCase{0, 1, {4, 1, 2, 3}, 8, 8},
                                           RotationCase{1, 1, {1, 2, 3, 4}, 8, 8},
                                           RotationCase{2, 0, {1, 2, 3, 4}, 0, 0},
                                           RotationCase{0, 2, {1, 2, 3, 4}, 0, 0}));

TEST_F(Turn, NoRotationWhileEnteringOrDropping) {
    startGame();
    Gems before = blockGems();
    state.game.ControlLatches.rotateCcw = KeyPressed;
    frame();
    EXPECT_EQ(blockGems(), before);
    putBlock(160, 0, 1, 2, 3, 4);
    state.game.GamePhase = Dropping;
    frame();
    EXPECT_EQ(blockGems(), (Gems{1, 2, 3, 4}));
}

TEST_F(Turn, DropPressStartsDroppingInTheSameFrameAtTheTargetColumn) {
    putBlock(160, 64);
    state.game.ControlLatches.moveLeft = KeyPressed;
    frame();
    state.game.ControlLatches.moveLeft = KeyUp;
    state.game.ControlLatches.drop = KeyPressed;
    frame();
    EXPECT_EQ(state.game.GamePhase, Dropping);
    EXPECT_EQ(state.game.FallingBlock.x, 128);
    EXPECT_EQ(state.game.FallingBlock.y, 64 + 16);
}

TEST_F(Turn, AHeldDropKeyDoesNotDrop) {
    putBlock(160, 64);
    state.game.ControlLatches.drop = KeyHeld;
    frame();
    EXPECT_EQ(state.game.GamePhase, Falling);
}

TEST_F(Turn, DropInTheLandingFrameWaitsOutTheLockDelay) {
    blockAboutToLand(160);
    frame();
    state.game.ControlLatches.drop = KeyPressed;
    frame();
    EXPECT_EQ(state.game.GamePhase, LockDelay);
    EXPECT_EQ(state.game.FallingBlock.y, 320);
    EXPECT_EQ(state.game.lockTimer, 59); // 60 at landing, less the first step of the same frame
}

TEST_F(Turn, LandedBlockLiesStillForSixtyOneFramesThenDrops) {
    blockAboutToLand(160);
    frame();
    int stillFrames = 0;
    do {
        frame();
        stillFrames += 1;
        ASSERT_EQ(state.game.FallingBlock.y, 320);
        ASSERT_LE(stillFrames, 61);
    } while (state.game.GamePhase == LockDelay);
    EXPECT_EQ(stillFrames, 61);
    EXPECT_EQ(state.game.GamePhase, Dropping);
    frame();
    EXPECT_EQ(state.game.GamePhase, Sliding)
        << "both columns rest on the floor at the first drop step";
    EXPECT_EQ(state.game.WellGrid[5][11], 4);
    EXPECT_EQ(state.game.WellGrid[6][11], 3);
    EXPECT_EQ(state.game.WellGrid[5][10], 1);
    EXPECT_EQ(state.game.WellGrid[6][10], 2);
}

TEST_F(Turn, LockDelayHandsOverWithTheImpactCue) {
    putBlock(160, 320);
    state.game.GamePhase = LockDelay;
    state.game.lockTimer = 0;
    turnStep();
    EXPECT_EQ(state.game.GamePhase, Dropping);
    EXPECT_EQ(state.game.SoundCue, CueImpact);
    EXPECT_EQ(state.game.FallingBlock.y, 320) << "the first drop step runs in the next frame";
}

TEST_F(Turn, NeitherMoveNorDropDuringTheLockDelayButRotationWorks) {
    blockAboutToLand(160);
    frames(2);
    ASSERT_EQ(state.game.GamePhase, LockDelay);
    state.game.ControlLatches.moveLeft = KeyPressed;
    state.game.ControlLatches.drop = KeyPressed;
    state.game.ControlLatches.rotateCw = KeyPressed;
    frame();
    EXPECT_EQ(state.game.FallingBlock.targetX, 160);
    EXPECT_EQ(state.game.GamePhase, LockDelay);
    EXPECT_EQ(blockGems(), (Gems{4, 1, 2, 3}));
}

TEST_F(Turn, ARotateKeyInTheLandingFrameTurnsTheGemsOnce) {
    blockAboutToLand(160);
    frame();
    state.game.ControlLatches.rotateCcw = KeyPressed;
    frame();
    ASSERT_EQ(state.game.GamePhase, LockDelay);
    EXPECT_EQ(blockGems(), (Gems{2, 3, 4, 1}));
    EXPECT_EQ(state.game.rotationFrames, 8);
}

TEST_F(Turn, ABlockLandingMidApproachJumpsToItsTarget) {
    blockAboutToLand(160);
    state.game.ControlLatches.moveLeft = KeyPressed;
    frame();
    EXPECT_EQ(state.game.FallingBlock.x, 156);
    state.game.ControlLatches.moveLeft = KeyUp;
    frame();
    EXPECT_EQ(state.game.GamePhase, LockDelay);
    EXPECT_EQ(state.game.FallingBlock.x, 128);
}

class FastApproach : public Turn, public ::testing::WithParamInterface<int> {};

// Column 7 stands six gems high; the block moves right into it while it
// falls past the top of that stack.
TEST_P(FastApproach, NeverWritesAGemOverAnother) {
    for (int row = 6; row < WellRows; ++row) {
        place({{7, row}}, row % 2 + 1);
    }
    putBlock(160, 122, 3, 3, 4, 4);
    state.game.level = GetParam();
    state.game.ControlLatches.moveRight = KeyPressed;
    frame();
    state.game.ControlLatches.moveRight = KeyUp;
    for (int f = 0; f < 200 && state.game.GamePhase != Sliding; ++f) {
        frame();
    }
    ASSERT_EQ(state.game.GamePhase, Sliding);
    for (int row = 6; row < WellRows; ++row) {
        EXPECT_EQ(state.game.WellGrid[7][row], row % 2 + 1) << "row " << row;
    }
    EXPECT_EQ(state.game.WellGrid[7][5], 4);
    EXPECT_EQ(state.game.WellGrid[7][4], 3);
    EXPECT_EQ(gemsInWell(), 6 + 4);
}

INSTANTIATE_TEST_SUITE_P(Turn, FastApproach, ::testing::Values(1, 15, 16, 40, 128, 100000));

struct IncomingColumnCase {
    int level;
    int landingFrame; // counted from the frame of the move, which is frame 1
    int landingY;
};

class IncomingColumn : public Turn, public ::testing::WithParamInterface<IncomingColumnCase> {};

// Column 7 stands six gems high, its top gem in row 6 (y 192..223). The
// block starts its move right from y 127, the lowest start that the cell
// below its bottom row (row 5 of column 7) allows. At 2 pixels per frame or
// less the approach arrives 16 pixels lower at most, 15 into that gem, and
// the block lands there as the plain landing test has it. At 2.125 it would
// arrive 16 pixels into the gem, and the lock 16 pixels lower would write
// over it, so the block lands as soon as it touches the stack.
TEST_P(IncomingColumn, LandsAfterTheApproachUnlessTheLockWouldWriteOverAGem) {
    const IncomingColumnCase& c = GetParam();
    for (int row = 6; row < WellRows; ++row) {
        place({{7, row}}, row % 2 + 1);
    }
    putBlock(160, 127, 1, 2, 3, 4);
    state.game.level = c.level;
    state.game.ControlLatches.moveRight = KeyPressed;
    int f = 0;
    while (state.game.GamePhase == Falling && f < 20) {
        frame();
        state.game.ControlLatches.moveRight = KeyUp;
        f += 1;
        if (state.game.GamePhase == Falling) {
            ASSERT_EQ(state.game.FallingBlock.x, 160 + 4 * f) << "still approaching in frame " << f;
        }
    }
    EXPECT_EQ(f, c.landingFrame);
    EXPECT_EQ(state.game.GamePhase, LockDelay);
    EXPECT_EQ(state.game.FallingBlock.x, 192);
    EXPECT_EQ(state.game.FallingBlock.y, c.landingY);
    for (int i = 0; i < 100 && state.game.GamePhase != Sliding; ++i) {
        frame();
    }
    ASSERT_EQ(state.game.GamePhase, Sliding);
    for (int row = 6; row < WellRows; ++row) {
        EXPECT_EQ(state.game.WellGrid[7][row], row % 2 + 1) << "row " << row;
    }
    EXPECT_EQ(state.game.WellGrid[7][5], 3);
    EXPECT_EQ(state.game.WellGrid[7][4], 2);
    EXPECT_EQ(state.game.WellGrid[6][11], 4);
    EXPECT_EQ(state.game.WellGrid[6][10], 1);
    EXPECT_EQ(gemsInWell(), 6 + 4);
}

INSTANTIATE_TEST_SUITE_P(Turn, IncomingColumn,
                         ::testing::Values(IncomingColumnCase{15, 8, 142},
                                           IncomingColumnCase{16, 8, 143},
                                           IncomingColumnCase{17, 1, 129}));

TEST_F(Turn, EachColumnComesToRestOnItsOwn) {
    for (int row = 6; row < WellRows; ++row) {
        place({{5, row}}, 4);
    }
    putBlock(160, 64, 1, 2, 3, 3);
    state.game.ControlLatches.drop = KeyPressed;
    frame();
    state.game.ControlLatches.drop = KeyUp;
    frames(3); // y 80, 96, 112, 128
    EXPECT_EQ(state.game.FallingBlock.y, 128);
    EXPECT_EQ(state.game.WellGrid[5][5], 3);
    EXPECT_EQ(state.game.WellGrid[5][4], 1);
    EXPECT_EQ(state.game.FallingBlock.bottomLeft, 0);
    EXPECT_EQ(state.game.FallingBlock.topLeft, 0);
    EXPECT_EQ(state.game.FallingBlock.bottomRight, 3);
    EXPECT_EQ(state.game.GamePhase, Dropping);
    while (state.game.GamePhase == Dropping) {
        frame();
    }
    EXPECT_EQ(state.game.FallingBlock.y, PreviewBlockY)
        << "the empty block goes back to the preview";
    EXPECT_EQ(state.game.WellGrid[6][11], 3);
    EXPECT_EQ(state.game.WellGrid[6][10], 2);
}

TEST_F(Turn, ADropAboveTheWellLocksIntoTheTopRows) {
    startGame();
    fillEntryColumnsFromRowTwo();
    enter();
    Gems gems = blockGems();
    state.game.ControlLatches.drop = KeyPressed;
    frame();
    EXPECT_EQ(state.game.WellGrid[5][0], gems[0]);
    EXPECT_EQ(state.game.WellGrid[6][0], gems[1]);
    EXPECT_EQ(state.game.WellGrid[6][1], gems[2]);
    EXPECT_EQ(state.game.WellGrid[5][1], gems[3]);
}

TEST_F(Turn, EveryEighthTurnRaisesTheLevel) {
    for (int turn = 1; turn <= 7; ++turn) {
        state.game.GamePhase = NextTurn;
        frame();
        EXPECT_EQ(state.game.levelProgress, 4 * turn);
        EXPECT_EQ(state.game.level, 1);
        EXPECT_EQ(state.game.GamePhase, Entering);
    }
    state.game.GamePhase = NextTurn;
    frame();
    EXPECT_EQ(state.game.level, 2);
    EXPECT_EQ(state.game.levelProgress, 0);
}

TEST_F(Turn, NextTurnBringsTheNextBlockToThePreviewPosition) {
    state.game.NextBlock = NextBlockRecord{1, 2, 3, 4};
    state.game.GamePhase = NextTurn;
    turnStep();
    EXPECT_EQ(blockGems(), (Gems{1, 2, 3, 4}));
    EXPECT_EQ(state.game.FallingBlock.x, PreviewBlockX);
    EXPECT_EQ(state.game.FallingBlock.y, PreviewBlockY);
    EXPECT_EQ(state.game.FallingBlock.targetX, EntryX);
    EXPECT_EQ(state.game.GamePhase, Entering);
    EXPECT_EQ(state.game.FallingBlock.x, PreviewBlockX)
        << "the entry slide begins in the next frame";
}

TEST_F(Turn, PauseLetsAnApproachUnderWayArrive) {
    putBlock(160, 100);
    state.game.FallingBlock.targetX = 128;
    state.game.paused = 1;
    frames(8);
    EXPECT_EQ(state.game.FallingBlock.x, 128);
    EXPECT_EQ(state.game.FallingBlock.y, 100);
}

TEST_F(Turn, PausedBlockStillLandsAndLocks) {
    blockAboutToLand(160);
    state.game.FallingBlock.fallPosition = 319.5f;
    state.game.paused = 1;
    frame();
    EXPECT_EQ(state.game.GamePhase, LockDelay) << "the landing test still runs";
    frames(60);
    EXPECT_EQ(state.game.GamePhase, Dropping) << "the lock delay counts down while paused";
    frame();
    EXPECT_EQ(state.game.WellGrid[5][11], 4);
}

TEST_F(Turn, PausedBlockKeepsItsHeight) {
    putBlock(160, 100);
    state.game.paused = 1;
    frames(50);
    EXPECT_EQ(state.game.FallingBlock.y, 100);
    EXPECT_FLOAT_EQ(state.game.FallingBlock.fallPosition, 100.0f);
}

} // namespace
} // namespace rules_test
