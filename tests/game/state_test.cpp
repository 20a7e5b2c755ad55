#include <array>
#include <set>

#include "tests/game/rules_fixture.h"

namespace rules_test {
namespace {

TEST_F(Rules, StartUpValues) {
    EXPECT_EQ(state.game.GamePhase, Title);
    EXPECT_EQ(state.game.level, 1);
    EXPECT_EQ(state.game.score, 0);
    EXPECT_EQ(state.game.hiScore, 0);
    EXPECT_EQ(state.game.pendingScore, 0);
    EXPECT_EQ(state.game.gemsCleared, 0);
    EXPECT_EQ(state.game.soundOn, 1);
    EXPECT_EQ(state.game.paused, 0);
    EXPECT_EQ(state.game.SoundCue, CueNone);
    EXPECT_EQ(state.game.FallingBlock.x, PreviewBlockX);
    EXPECT_EQ(state.game.FallingBlock.y, PreviewBlockY);
    EXPECT_EQ(state.game.FallingBlock.targetX, 0);
    EXPECT_EQ(state.game.FallingBlock.topLeft + state.game.FallingBlock.topRight +
                  state.game.FallingBlock.bottomRight + state.game.FallingBlock.bottomLeft,
              0);
    EXPECT_EQ(state.game.NextBlock.topLeft + state.game.NextBlock.topRight +
                  state.game.NextBlock.bottomRight + state.game.NextBlock.bottomLeft,
              0);
    EXPECT_EQ(state.game.ParticleList.count, 0);
    for (int col = 0; col < WellColumns; ++col) {
        EXPECT_EQ(state.game.WellGrid[col][FloorRow], Floor);
        for (int row = 0; row < WellRows; ++row) {
            EXPECT_EQ(state.game.WellGrid[col][row], 0);
            EXPECT_EQ(state.game.MatchMarks[col][row], 0);
            EXPECT_EQ(state.game.SlideOffsets[col][row], 0);
        }
    }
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
    EXPECT_EQ(state.game.FallingBlock.topLeft, draws[0]);
    EXPECT_EQ(state.game.FallingBlock.topRight, draws[1]);
    EXPECT_EQ(state.game.FallingBlock.bottomRight, draws[2]);
    EXPECT_EQ(state.game.FallingBlock.bottomLeft, draws[3]);
    EXPECT_EQ(state.game.NextBlock.topLeft, draws[4]);
    EXPECT_EQ(state.game.NextBlock.topRight, draws[5]);
    EXPECT_EQ(state.game.NextBlock.bottomRight, draws[6]);
    EXPECT_EQ(state.game.NextBlock.bottomLeft, draws[7]);
}

TEST_F(Rules, PromotedGemsAreAlwaysColours) {
    std::set<int> seen;
    rollNextBlock();
    for (int i = 0; i < 2000; ++i) {
        promoteNextBlock();
        for (int gem : {state.game.FallingBlock.topLeft, state.game.FallingBlock.topRight,
                        state.game.FallingBlock.bottomRight, state.game.FallingBlock.bottomLeft}) {
            ASSERT_GE(gem, 1);
            ASSERT_LE(gem, 4);
            seen.insert(gem);
        }
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Rules, NewGameResetEmptiesTheWellAndKeepsTheHighScore) {
    place({{0, 11}, {5, 3}, {11, 0}}, 2);
    state.game.MatchMarks[3][3] = 1;
    state.game.SlideOffsets[4][4] = 12;
    spawnParticle(1, 1, 1, 5);
    state.game.score = 300;
    state.game.hiScore = 500;
    state.game.level = 7;
    state.game.levelProgress = 12;
    state.game.gemsCleared = 40;
    state.game.paused = 1;
    state.game.soundOn = 0;
    state.game.chainCount = 3;

    newGameReset();

    EXPECT_EQ(gemsInWell(), 0);
    EXPECT_EQ(state.game.MatchMarks[3][3], 0);
    EXPECT_EQ(state.game.SlideOffsets[4][4], 0);
    for (int col = 0; col < WellColumns; ++col) {
        EXPECT_EQ(state.game.WellGrid[col][FloorRow], Floor);
    }
    EXPECT_EQ(state.game.ParticleList.count, 0);
    EXPECT_EQ(state.game.score, 0);
    EXPECT_EQ(state.game.hiScore, 500);
    EXPECT_EQ(state.game.level, 1);
    EXPECT_EQ(state.game.levelProgress, 0);
    EXPECT_EQ(state.game.gemsCleared, 0);
    EXPECT_EQ(state.game.paused, 0);
    EXPECT_EQ(state.game.soundOn, 0);
    EXPECT_EQ(state.game.chainCount, 3);
    EXPECT_EQ(state.game.FallingBlock.x, PreviewBlockX);
    EXPECT_EQ(state.game.FallingBlock.y, PreviewBlockY);
    EXPECT_EQ(state.game.FallingBlock.targetX, EntryX);
    EXPECT_EQ(state.game.FallingBlock.fallPosition, -32.0f);
}

struct PendingCase {
    int score, pending, hiScore, expectedHiScore;
};

class PendingPoints : public Rules, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingPoints, BelongToTheGameThatEarnedThem) {
    const PendingCase& c = GetParam();
    state.game.score = c.score;
    state.game.pendingScore = c.pending;
    state.game.hiScore = c.hiScore;
    newGameReset();
    EXPECT_EQ(state.game.hiScore, c.expectedHiScore);
    EXPECT_EQ(state.game.score, 0);
    EXPECT_EQ(state.game.pendingScore, 0);
    frames(5);
    EXPECT_EQ(state.game.score, 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, PendingPoints,
                         ::testing::Values(PendingCase{100, 70, 100, 170},
                                           PendingCase{10, 20, 500, 500}, PendingCase{0, 0, 40, 40},
                                           PendingCase{2147483000, 2000, 0, 2147483647}));

TEST_F(Rules, SecondGameStartsFromZeroButKeepsTheFirstGamesHighScore) {
    state.game.ControlLatches.start = KeyPressed;
    frame();
    state.game.score = 250;
    state.game.hiScore = 250;
    state.game.level = 3;
    state.game.GamePhase = Title;
    state.game.ControlLatches.start = KeyPressed;
    frame();
    EXPECT_EQ(state.game.GamePhase, Entering);
    EXPECT_EQ(state.game.score, 0);
    EXPECT_EQ(state.game.level, 1);
    EXPECT_EQ(state.game.hiScore, 250);
}

TEST_F(Rules, PauseClearsOnlyThePlayLatches) {
    state.game.ControlLatches = ControlLatchRecord{KeyHeld,    KeyPressed, KeyPressed, KeyHeld,
                                                   KeyPressed, KeyPressed, KeyHeld};
    clearPlayLatchesWhilePaused();
    EXPECT_EQ(state.game.ControlLatches.moveLeft, KeyHeld) << "not paused: nothing changes";
    state.game.paused = 1;
    clearPlayLatchesWhilePaused();
    EXPECT_EQ(state.game.ControlLatches.moveLeft, KeyUp);
    EXPECT_EQ(state.game.ControlLatches.moveRight, KeyUp);
    EXPECT_EQ(state.game.ControlLatches.drop, KeyUp);
    EXPECT_EQ(state.game.ControlLatches.rotateCcw, KeyUp);
    EXPECT_EQ(state.game.ControlLatches.rotateCw, KeyUp);
    EXPECT_EQ(state.game.ControlLatches.start, KeyPressed);
    EXPECT_EQ(state.game.ControlLatches.pause, KeyHeld);
}

TEST_F(Rules, EmptyingTheBlocksLeavesTheirPlaces) {
    state.game.FallingBlock = FallingBlockRecord{1, 2, 3, 4, 96, 128, 40, 40.0f};
    state.game.NextBlock = NextBlockRecord{4, 3, 2, 1};
    emptyBothBlocks();
    EXPECT_EQ(state.game.FallingBlock.topLeft + state.game.FallingBlock.topRight +
                  state.game.FallingBlock.bottomRight + state.game.FallingBlock.bottomLeft +
                  state.game.NextBlock.topLeft + state.game.NextBlock.topRight +
                  state.game.NextBlock.bottomRight + state.game.NextBlock.bottomLeft,
              0);
    EXPECT_EQ(state.game.FallingBlock.x, 96);
    EXPECT_EQ(state.game.FallingBlock.targetX, 128);
    EXPECT_EQ(state.game.FallingBlock.y, 40);
}

} // namespace
} // namespace rules_test
