#include <array>
#include <random>
#include <set>

#include "tests/game/rules_fixture.h"

namespace rules_test {
namespace {

TEST_F(Rules, StartUpValues) {
    EXPECT_EQ(GamePhase, Title);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(hiScore, 0);
    EXPECT_EQ(pendingScore, 0);
    EXPECT_EQ(gemsCleared, 0);
    EXPECT_EQ(soundOn, 1);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(SoundCue, CueNone);
    EXPECT_EQ(FallingBlock.x, PreviewBlockX);
    EXPECT_EQ(FallingBlock.y, PreviewBlockY);
    EXPECT_EQ(FallingBlock.targetX, 0);
    EXPECT_EQ(FallingBlock.topLeft + FallingBlock.topRight + FallingBlock.bottomRight +
                  FallingBlock.bottomLeft,
              0);
    EXPECT_EQ(NextBlock.topLeft + NextBlock.topRight + NextBlock.bottomRight + NextBlock.bottomLeft,
              0);
    EXPECT_EQ(ParticleList.count, 0);
    for (int col = 0; col < WellColumns; ++col) {
        EXPECT_EQ(WellGrid[col][FloorRow], Floor);
        for (int row = 0; row < WellRows; ++row) {
            EXPECT_EQ(WellGrid[col][row], 0);
            EXPECT_EQ(MatchMarks[col][row], 0);
            EXPECT_EQ(SlideOffsets[col][row], 0);
        }
    }
}

// The records as this process started with them, taken before any test ran.
const State programStart = state;

TEST(StartState, AFreshStateIsTheProgramsStart) {
    EXPECT_TRUE(programStart == State{});
}

// Random keys with restarts until the game has climbed to `target`.
void playUpTo(int target) {
    std::mt19937 dice(2024);
    const auto pressed = [&](int percent) {
        return static_cast<int>(dice() % 100) < percent ? KeyPressed : KeyUp;
    };
    for (int n = 0; n < 2000000 && level < target; ++n) {
        ControlLatches.start = GamePhase == Title ? KeyPressed : KeyUp;
        ControlLatches.moveLeft = pressed(20);
        ControlLatches.moveRight = pressed(20);
        ControlLatches.rotateCw = pressed(10);
        ControlLatches.drop = pressed(3);
        frame();
    }
}

TEST_F(Rules, RestoringAfterALongGameGivesAFreshStartRecordByRecord) {
    playUpTo(4);
    ASSERT_GE(level, 4);
    paused = 1;
    soundOn = 0;
    rotationFrames = 8;
    spawnParticle(3, 3, 2, 10);
    ASSERT_FALSE(state == State{});
    test_support::restoreRulesStartState();
    EXPECT_TRUE(state == State{}) << "every record is back at its start value";
}

TEST(Random, EveryValueOfTheRangeComesUpEvenly) {
    seedRandom(7);
    for (int max : {0, 1, 2, 3, 8}) {
        std::array<int, 9> counts{};
        const int draws = 9000 * (max + 1);
        for (int i = 0; i < draws; ++i) {
            int v = game::random(max);
            ASSERT_GE(v, 0);
            ASSERT_LE(v, max);
            counts[v] += 1;
        }
        for (int v = 0; v <= max; ++v) {
            EXPECT_NEAR(counts[v], 9000, 450) << "max " << max << " value " << v;
        }
    }
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    seedRandom(99);
    std::array<int, 16> first{};
    for (int& v : first) {
        v = game::random(1000);
    }
    seedRandom(99);
    for (int v : first) {
        EXPECT_EQ(game::random(1000), v);
    }
}

TEST_F(Rules, NewGameDrawsFallingThenNextBlockInSlotOrder) {
    seedRandom(4242);
    std::array<int, 8> draws{};
    for (int& d : draws) {
        d = game::random(ColourRange) + 1;
    }
    seedRandom(4242);
    newGameReset();
    EXPECT_EQ(FallingBlock.topLeft, draws[0]);
    EXPECT_EQ(FallingBlock.topRight, draws[1]);
    EXPECT_EQ(FallingBlock.bottomRight, draws[2]);
    EXPECT_EQ(FallingBlock.bottomLeft, draws[3]);
    EXPECT_EQ(NextBlock.topLeft, draws[4]);
    EXPECT_EQ(NextBlock.topRight, draws[5]);
    EXPECT_EQ(NextBlock.bottomRight, draws[6]);
    EXPECT_EQ(NextBlock.bottomLeft, draws[7]);
}

TEST_F(Rules, PromotedGemsAreAlwaysColours) {
    std::set<int> seen;
    rollNextBlock();
    for (int i = 0; i < 2000; ++i) {
        promoteNextBlock();
        for (int gem : {FallingBlock.topLeft, FallingBlock.topRight, FallingBlock.bottomRight,
                        FallingBlock.bottomLeft}) {
            ASSERT_GE(gem, 1);
            ASSERT_LE(gem, 4);
            seen.insert(gem);
        }
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Rules, NewGameResetEmptiesTheWellAndKeepsTheHighScore) {
    place({{0, 11}, {5, 3}, {11, 0}}, 2);
    MatchMarks[3][3] = 1;
    SlideOffsets[4][4] = 12;
    spawnParticle(1, 1, 1, 5);
    score = 300;
    hiScore = 500;
    level = 7;
    levelProgress = 12;
    gemsCleared = 40;
    paused = 1;
    soundOn = 0;
    chainCount = 3;

    newGameReset();

    EXPECT_EQ(gemsInWell(), 0);
    EXPECT_EQ(MatchMarks[3][3], 0);
    EXPECT_EQ(SlideOffsets[4][4], 0);
    for (int col = 0; col < WellColumns; ++col) {
        EXPECT_EQ(WellGrid[col][FloorRow], Floor);
    }
    EXPECT_EQ(ParticleList.count, 0);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(hiScore, 500);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(levelProgress, 0);
    EXPECT_EQ(gemsCleared, 0);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(soundOn, 0);
    EXPECT_EQ(chainCount, 3);
    EXPECT_EQ(FallingBlock.x, PreviewBlockX);
    EXPECT_EQ(FallingBlock.y, PreviewBlockY);
    EXPECT_EQ(FallingBlock.targetX, EntryX);
    EXPECT_EQ(FallingBlock.fallPosition, -32.0f);
}

struct PendingCase {
    int score, pending, hiScore, expectedHiScore;
};

class PendingPoints : public Rules, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingPoints, BelongToTheGameThatEarnedThem) {
    const PendingCase& c = GetParam();
    score = c.score;
    pendingScore = c.pending;
    hiScore = c.hiScore;
    newGameReset();
    EXPECT_EQ(hiScore, c.expectedHiScore);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(pendingScore, 0);
    frames(5);
    EXPECT_EQ(score, 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, PendingPoints,
                         ::testing::Values(PendingCase{100, 70, 100, 170},
                                           PendingCase{10, 20, 500, 500}, PendingCase{0, 0, 40, 40},
                                           PendingCase{2147483000, 2000, 0, 2147483647}));

TEST_F(Rules, SecondGameStartsFromZeroButKeepsTheFirstGamesHighScore) {
    ControlLatches.start = KeyPressed;
    frame();
    score = 250;
    hiScore = 250;
    level = 3;
    GamePhase = Title;
    ControlLatches.start = KeyPressed;
    frame();
    EXPECT_EQ(GamePhase, Entering);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(hiScore, 250);
}

TEST_F(Rules, PauseClearsOnlyThePlayLatches) {
    ControlLatches = ControlLatchRecord{KeyHeld,    KeyPressed, KeyPressed, KeyHeld,
                                        KeyPressed, KeyPressed, KeyHeld};
    clearPlayLatchesWhilePaused();
    EXPECT_EQ(ControlLatches.moveLeft, KeyHeld) << "not paused: nothing changes";
    paused = 1;
    clearPlayLatchesWhilePaused();
    EXPECT_EQ(ControlLatches.moveLeft, KeyUp);
    EXPECT_EQ(ControlLatches.moveRight, KeyUp);
    EXPECT_EQ(ControlLatches.drop, KeyUp);
    EXPECT_EQ(ControlLatches.rotateCcw, KeyUp);
    EXPECT_EQ(ControlLatches.rotateCw, KeyUp);
    EXPECT_EQ(ControlLatches.start, KeyPressed);
    EXPECT_EQ(ControlLatches.pause, KeyHeld);
}

TEST_F(Rules, EmptyingTheBlocksLeavesTheirPlaces) {
    FallingBlock = FallingBlockRecord{1, 2, 3, 4, 96, 128, 40, 40.0f};
    NextBlock = NextBlockRecord{4, 3, 2, 1};
    emptyBothBlocks();
    EXPECT_EQ(FallingBlock.topLeft + FallingBlock.topRight + FallingBlock.bottomRight +
                  FallingBlock.bottomLeft + NextBlock.topLeft + NextBlock.topRight +
                  NextBlock.bottomRight + NextBlock.bottomLeft,
              0);
    EXPECT_EQ(FallingBlock.x, 96);
    EXPECT_EQ(FallingBlock.targetX, 128);
    EXPECT_EQ(FallingBlock.y, 40);
}

} // namespace
} // namespace rules_test
