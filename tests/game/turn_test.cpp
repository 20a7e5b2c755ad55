#include <array>

#include "tests/game/rules_fixture.h"

namespace rules_test {
namespace {

using Gems = std::array<int, 4>;

Gems blockGems() {
    return {FallingBlock.topLeft, FallingBlock.topRight, FallingBlock.bottomRight,
            FallingBlock.bottomLeft};
}

class Turn : public Rules {
  protected:
    // The start frame: the reset and the first entry step.
    void startGame() {
        ControlLatches.start = KeyPressed;
        frame();
        ControlLatches.start = KeyUp;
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
        FallingBlock.fallPosition = 319.25f;
    }
};

TEST_F(Turn, StartFromTheTitleRunsTheResetAndTheFirstEntryStepInOneFrame) {
    ControlLatches.start = KeyPressed;
    frame();
    EXPECT_EQ(GamePhase, Entering);
    EXPECT_EQ(FallingBlock.x, 459);
    EXPECT_EQ(FallingBlock.y, 63);
}

TEST_F(Turn, OnlyAFreshStartPressLeavesTheTitle) {
    for (int latch : {KeyUp, KeyHeld}) {
        ControlLatches.start = latch;
        frame();
        EXPECT_EQ(GamePhase, Title) << latch;
    }
}

TEST_F(Turn, EntrySlideTakesTwentySixStepsAndFallingBeginsInTheArrivalFrame) {
    startGame();
    for (int step = 2; step <= 24; ++step) {
        frame();
        ASSERT_EQ(GamePhase, Entering) << step;
        EXPECT_EQ(FallingBlock.x, 471 - 12 * step);
        EXPECT_EQ(FallingBlock.y, 67 - 4 * step);
    }
    frame();
    EXPECT_EQ(GamePhase, Entering);
    EXPECT_EQ(FallingBlock.x, 171);
    EXPECT_EQ(FallingBlock.y, -32);
    frame();
    EXPECT_EQ(GamePhase, Falling);
    EXPECT_EQ(FallingBlock.x, EntryX);
    EXPECT_EQ(FallingBlock.y, EntryY);
    EXPECT_FLOAT_EQ(FallingBlock.fallPosition, -31.875f);
}

class EntryBlocked : public Turn, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EntryBlocked, GameIsOverOnArrivalAndTheWholeWellBursts) {
    startGame();
    auto [col, row] = GetParam();
    place({{col, row}, {0, 11}, {11, 11}, {3, 6}}, 2);
    frames(24);
    EXPECT_EQ(GamePhase, Entering);
    ControlLatches.moveLeft = KeyPressed;
    frame();
    EXPECT_EQ(GamePhase, GameOver);
    EXPECT_EQ(FallingBlock.targetX, EntryX) << "the player cannot move the block";
    EXPECT_EQ(gemsInWell(), 0);
    EXPECT_EQ(ParticleList.count, 4);
    EXPECT_EQ(blockGems(), (Gems{0, 0, 0, 0}));
    EXPECT_EQ(NextBlock.topLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(Turn, EntryBlocked,
                         ::testing::Values(std::pair{5, 0}, std::pair{6, 0}, std::pair{5, 1},
                                           std::pair{6, 1}));

TEST_F(Turn, ABlockEntersAboveFullColumnsAndLandsWhenItsTopReachesRowZero) {
    startGame();
    fillEntryColumnsFromRowTwo();
    enter();
    EXPECT_EQ(GamePhase, Falling);
    frames(250);
    EXPECT_EQ(GamePhase, Falling);
    EXPECT_EQ(FallingBlock.y, -1);
    frame();
    EXPECT_EQ(GamePhase, LockDelay);
    EXPECT_EQ(FallingBlock.y, 0);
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
        EXPECT_EQ(FallingBlock.y, y) << "after fall step " << step;
    }
}

TEST_F(Turn, FallSpeedGrowsWithTheLevelAndStopsAtSixteenPixels) {
    const std::array<std::pair<int, int>, 5> levelToY = {
        {{8, 1}, {16, 2}, {64, 8}, {128, 16}, {1000, 16}}};
    for (auto [lvl, pixels] : levelToY) {
        putBlock(0, 0);
        level = lvl;
        frame();
        EXPECT_EQ(FallingBlock.y, pixels) << "level " << lvl;
    }
}

TEST_F(Turn, HeldMoveKeyMovesOneColumnEveryEightFrames) {
    putBlock(160, 0);
    ControlLatches.moveLeft = KeyPressed;
    frame();
    EXPECT_EQ(FallingBlock.targetX, 128);
    EXPECT_EQ(FallingBlock.x, 156);
    ControlLatches.moveLeft = KeyHeld;
    frames(7);
    EXPECT_EQ(FallingBlock.x, 128);
    frame();
    EXPECT_EQ(FallingBlock.targetX, 96);
    EXPECT_EQ(FallingBlock.x, 124);
    ControlLatches.moveLeft = KeyUp;
    ControlLatches.moveRight = KeyHeld;
    frames(7);
    EXPECT_EQ(FallingBlock.x, 96);
    frame();
    EXPECT_EQ(FallingBlock.targetX, 128);
}

TEST_F(Turn, BothMoveKeysGoLeft) {
    putBlock(160, 0);
    ControlLatches.moveLeft = KeyPressed;
    ControlLatches.moveRight = KeyPressed;
    frame();
    EXPECT_EQ(FallingBlock.targetX, 128);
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
        WellGrid[col][row] = 1;
    }
    ControlLatches.moveLeft = c.moveLeft;
    ControlLatches.moveRight = c.moveRight;
    frame();
    EXPECT_EQ(FallingBlock.targetX, c.expectedTargetX) << c.what;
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
    ControlLatches.moveRight = KeyPressed;
    frame();
    ControlLatches.moveRight = KeyPressed;
    frame();
    EXPECT_EQ(FallingBlock.targetX, 192);
    EXPECT_EQ(FallingBlock.x, 168);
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
    ControlLatches.rotateCcw = c.ccw;
    ControlLatches.rotateCw = c.cw;
    frame();
    EXPECT_EQ(blockGems(), c.expected);
    EXPECT_EQ(rotationFrames, c.frames);
    EXPECT_EQ(rotationColumn, c.column);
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
    ControlLatches.rotateCcw = KeyPressed;
    frame();
    EXPECT_EQ(blockGems(), before);
    putBlock(160, 0, 1, 2, 3, 4);
    GamePhase = Dropping;
    frame();
    EXPECT_EQ(blockGems(), (Gems{1, 2, 3, 4}));
}

TEST_F(Turn, DropPressStartsDroppingInTheSameFrameAtTheTargetColumn) {
    putBlock(160, 64);
    ControlLatches.moveLeft = KeyPressed;
    frame();
    ControlLatches.moveLeft = KeyUp;
    ControlLatches.drop = KeyPressed;
    frame();
    EXPECT_EQ(GamePhase, Dropping);
    EXPECT_EQ(FallingBlock.x, 128);
    EXPECT_EQ(FallingBlock.y, 64 + 16);
}

TEST_F(Turn, AHeldDropKeyDoesNotDrop) {
    putBlock(160, 64);
    ControlLatches.drop = KeyHeld;
    frame();
    EXPECT_EQ(GamePhase, Falling);
}

TEST_F(Turn, DropInTheLandingFrameWaitsOutTheLockDelay) {
    blockAboutToLand(160);
    frame();
    ControlLatches.drop = KeyPressed;
    frame();
    EXPECT_EQ(GamePhase, LockDelay);
    EXPECT_EQ(FallingBlock.y, 320);
    EXPECT_EQ(lockTimer, 59); // 60 at landing, less the first step of the same frame
}

TEST_F(Turn, LandedBlockLiesStillForSixtyOneFramesThenDrops) {
    blockAboutToLand(160);
    frame();
    int stillFrames = 0;
    do {
        frame();
        stillFrames += 1;
        ASSERT_EQ(FallingBlock.y, 320);
        ASSERT_LE(stillFrames, 61);
    } while (GamePhase == LockDelay);
    EXPECT_EQ(stillFrames, 61);
    EXPECT_EQ(GamePhase, Dropping);
    frame();
    EXPECT_EQ(GamePhase, Sliding) << "both columns rest on the floor at the first drop step";
    EXPECT_EQ(WellGrid[5][11], 4);
    EXPECT_EQ(WellGrid[6][11], 3);
    EXPECT_EQ(WellGrid[5][10], 1);
    EXPECT_EQ(WellGrid[6][10], 2);
}

TEST_F(Turn, LockDelayHandsOverWithTheImpactCue) {
    putBlock(160, 320);
    GamePhase = LockDelay;
    lockTimer = 0;
    turnStep();
    EXPECT_EQ(GamePhase, Dropping);
    EXPECT_EQ(SoundCue, CueImpact);
    EXPECT_EQ(FallingBlock.y, 320) << "the first drop step runs in the next frame";
}

TEST_F(Turn, NeitherMoveNorDropDuringTheLockDelayButRotationWorks) {
    blockAboutToLand(160);
    frames(2);
    ASSERT_EQ(GamePhase, LockDelay);
    ControlLatches.moveLeft = KeyPressed;
    ControlLatches.drop = KeyPressed;
    ControlLatches.rotateCw = KeyPressed;
    frame();
    EXPECT_EQ(FallingBlock.targetX, 160);
    EXPECT_EQ(GamePhase, LockDelay);
    EXPECT_EQ(blockGems(), (Gems{4, 1, 2, 3}));
}

TEST_F(Turn, ARotateKeyInTheLandingFrameTurnsTheGemsOnce) {
    blockAboutToLand(160);
    frame();
    ControlLatches.rotateCcw = KeyPressed;
    frame();
    ASSERT_EQ(GamePhase, LockDelay);
    EXPECT_EQ(blockGems(), (Gems{2, 3, 4, 1}));
    EXPECT_EQ(rotationFrames, 8);
}

TEST_F(Turn, ABlockLandingMidApproachJumpsToItsTarget) {
    blockAboutToLand(160);
    ControlLatches.moveLeft = KeyPressed;
    frame();
    EXPECT_EQ(FallingBlock.x, 156);
    ControlLatches.moveLeft = KeyUp;
    frame();
    EXPECT_EQ(GamePhase, LockDelay);
    EXPECT_EQ(FallingBlock.x, 128);
}

class FastApproach : public Turn, public ::testing::WithParamInterface<int> {};

// Column 7 stands six gems high; the block moves right into it while it
// falls past the top of that stack.
TEST_P(FastApproach, NeverWritesAGemOverAnother) {
    for (int row = 6; row < WellRows; ++row) {
        place({{7, row}}, row % 2 + 1);
    }
    putBlock(160, 122, 3, 3, 4, 4);
    level = GetParam();
    ControlLatches.moveRight = KeyPressed;
    frame();
    ControlLatches.moveRight = KeyUp;
    for (int f = 0; f < 200 && GamePhase != Sliding; ++f) {
        frame();
    }
    ASSERT_EQ(GamePhase, Sliding);
    for (int row = 6; row < WellRows; ++row) {
        EXPECT_EQ(WellGrid[7][row], row % 2 + 1) << "row " << row;
    }
    EXPECT_EQ(WellGrid[7][5], 4);
    EXPECT_EQ(WellGrid[7][4], 3);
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
    level = c.level;
    ControlLatches.moveRight = KeyPressed;
    int f = 0;
    while (GamePhase == Falling && f < 20) {
        frame();
        ControlLatches.moveRight = KeyUp;
        f += 1;
        if (GamePhase == Falling) {
            ASSERT_EQ(FallingBlock.x, 160 + 4 * f) << "still approaching in frame " << f;
        }
    }
    EXPECT_EQ(f, c.landingFrame);
    EXPECT_EQ(GamePhase, LockDelay);
    EXPECT_EQ(FallingBlock.x, 192);
    EXPECT_EQ(FallingBlock.y, c.landingY);
    for (int i = 0; i < 100 && GamePhase != Sliding; ++i) {
        frame();
    }
    ASSERT_EQ(GamePhase, Sliding);
    for (int row = 6; row < WellRows; ++row) {
        EXPECT_EQ(WellGrid[7][row], row % 2 + 1) << "row " << row;
    }
    EXPECT_EQ(WellGrid[7][5], 3);
    EXPECT_EQ(WellGrid[7][4], 2);
    EXPECT_EQ(WellGrid[6][11], 4);
    EXPECT_EQ(WellGrid[6][10], 1);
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
    ControlLatches.drop = KeyPressed;
    frame();
    ControlLatches.drop = KeyUp;
    frames(3); // y 80, 96, 112, 128
    EXPECT_EQ(FallingBlock.y, 128);
    EXPECT_EQ(WellGrid[5][5], 3);
    EXPECT_EQ(WellGrid[5][4], 1);
    EXPECT_EQ(FallingBlock.bottomLeft, 0);
    EXPECT_EQ(FallingBlock.topLeft, 0);
    EXPECT_EQ(FallingBlock.bottomRight, 3);
    EXPECT_EQ(GamePhase, Dropping);
    while (GamePhase == Dropping) {
        frame();
    }
    EXPECT_EQ(FallingBlock.y, PreviewBlockY) << "the empty block goes back to the preview";
    EXPECT_EQ(WellGrid[6][11], 3);
    EXPECT_EQ(WellGrid[6][10], 2);
}

TEST_F(Turn, ADropAboveTheWellLocksIntoTheTopRows) {
    startGame();
    fillEntryColumnsFromRowTwo();
    enter();
    Gems gems = blockGems();
    ControlLatches.drop = KeyPressed;
    frame();
    EXPECT_EQ(WellGrid[5][0], gems[0]);
    EXPECT_EQ(WellGrid[6][0], gems[1]);
    EXPECT_EQ(WellGrid[6][1], gems[2]);
    EXPECT_EQ(WellGrid[5][1], gems[3]);
}

TEST_F(Turn, EveryEighthTurnRaisesTheLevel) {
    for (int turn = 1; turn <= 7; ++turn) {
        GamePhase = NextTurn;
        frame();
        EXPECT_EQ(levelProgress, 4 * turn);
        EXPECT_EQ(level, 1);
        EXPECT_EQ(GamePhase, Entering);
    }
    GamePhase = NextTurn;
    frame();
    EXPECT_EQ(level, 2);
    EXPECT_EQ(levelProgress, 0);
}

TEST_F(Turn, NextTurnBringsTheNextBlockToThePreviewPosition) {
    NextBlock = NextBlockRecord{1, 2, 3, 4};
    GamePhase = NextTurn;
    turnStep();
    EXPECT_EQ(blockGems(), (Gems{1, 2, 3, 4}));
    EXPECT_EQ(FallingBlock.x, PreviewBlockX);
    EXPECT_EQ(FallingBlock.y, PreviewBlockY);
    EXPECT_EQ(FallingBlock.targetX, EntryX);
    EXPECT_EQ(GamePhase, Entering);
    EXPECT_EQ(FallingBlock.x, PreviewBlockX) << "the entry slide begins in the next frame";
}

TEST_F(Turn, PauseLetsAnApproachUnderWayArrive) {
    putBlock(160, 100);
    FallingBlock.targetX = 128;
    paused = 1;
    frames(8);
    EXPECT_EQ(FallingBlock.x, 128);
    EXPECT_EQ(FallingBlock.y, 100);
}

TEST_F(Turn, PausedBlockStillLandsAndLocks) {
    blockAboutToLand(160);
    FallingBlock.fallPosition = 319.5f;
    paused = 1;
    frame();
    EXPECT_EQ(GamePhase, LockDelay) << "the landing test still runs";
    frames(60);
    EXPECT_EQ(GamePhase, Dropping) << "the lock delay counts down while paused";
    frame();
    EXPECT_EQ(WellGrid[5][11], 4);
}

TEST_F(Turn, PausedBlockKeepsItsHeight) {
    putBlock(160, 100);
    paused = 1;
    frames(50);
    EXPECT_EQ(FallingBlock.y, 100);
    EXPECT_FLOAT_EQ(FallingBlock.fallPosition, 100.0f);
}

} // namespace
} // namespace rules_test
