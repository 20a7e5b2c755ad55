#include <vector>

#include "tests/game/rules_fixture.h"

namespace rules_test {
namespace {

int marked() {
    int n = 0;
    for (int col = 0; col < WellColumns; ++col) {
        for (int row = 0; row < WellRows; ++row) {
            n += state.game.MatchMarks[col][row];
        }
    }
    return n;
}

// Runs frames until the phase is reached, at most a limit.
int framesUntil(int phase, int limit = 5000) {
    int n = 0;
    while (state.game.GamePhase != phase && n < limit) {
        frame();
        n += 1;
    }
    return n;
}

using Cascade = Rules;

TEST_F(Cascade, ASettledWellWithoutRunsHandsOverInTheSameFrame) {
    place({{0, 11}, {1, 11}}, 2);
    place({{0, 10}}, 3);
    state.game.GamePhase = Sliding;
    state.game.chainCount = 0;
    turnStep();
    EXPECT_EQ(state.game.GamePhase, Entering) << "Sliding, Matching, Clearing and NextTurn ran";
    EXPECT_EQ(state.game.chainCount, 1);
    EXPECT_EQ(state.game.levelProgress, 4);
}

TEST_F(Cascade, AGemSlidesDownLeftInNineFrames) {
    place({{3, 11}, {1, 11}}, 1);
    place({{3, 10}}, 2);
    for (int f = 1; f <= 8; ++f) {
        state.game.SoundCue = CueNone;
        EXPECT_TRUE(slideStep());
        EXPECT_EQ(state.game.SlideOffsets[3][10], 4 * f);
        EXPECT_EQ(state.game.WellGrid[3][10], 2);
        EXPECT_EQ(state.game.SoundCue, CueNone);
    }
    slideStep();
    EXPECT_EQ(state.game.WellGrid[3][10], 0);
    EXPECT_EQ(state.game.WellGrid[2][11], 2);
    EXPECT_EQ(state.game.SlideOffsets[3][10], 0);
    EXPECT_EQ(state.game.SoundCue, CueImpact);
    EXPECT_FALSE(slideStep());
}

TEST_F(Cascade, GemsAboveAndBehindASlidingGemFollowIt) {
    place({{3, 11}, {1, 11}}, 1);
    place({{3, 10}}, 2); // slides into (2, 11)
    place({{3, 9}}, 3);  // its own down-left cell (2, 10) is free
    place({{4, 9}}, 4);  // its down-left cell holds the sliding gem
    for (int f = 1; f <= 8; ++f) {
        slideStep();
    }
    EXPECT_EQ(state.game.SlideOffsets[3][9], 32);
    EXPECT_EQ(state.game.SlideOffsets[4][9], 32);
    slideStep();
    EXPECT_EQ(state.game.WellGrid[2][11], 2);
    EXPECT_EQ(state.game.WellGrid[2][10], 3);
    EXPECT_EQ(state.game.WellGrid[3][10], 4) << "the follower arrives as its leader leaves";
    EXPECT_EQ(state.game.WellGrid[3][9], 0);
    EXPECT_EQ(state.game.WellGrid[4][9], 0);
}

TEST_F(Cascade, GemsInTheLeftColumnAndTheBottomRowNeverSlide) {
    place({{0, 3}, {5, 11}, {11, 11}}, 1);
    EXPECT_FALSE(slideStep());
    EXPECT_EQ(state.game.SlideOffsets[0][3], 0);
    EXPECT_EQ(state.game.SlideOffsets[5][11], 0);
}

TEST_F(Cascade, OnlyTheDownLeftCellDecidesASlide) {
    place({{1, 4}}, 1); // nothing below it or to its left either
    place({{0, 5}}, 2); // but its down-left cell is held
    place({{6, 8}}, 3); // nothing below, down-left free
    slideStep();
    EXPECT_EQ(state.game.SlideOffsets[1][4], 0);
    EXPECT_EQ(state.game.SlideOffsets[6][8], 4);
}

struct MarkCase {
    const char* what;
    std::vector<std::pair<int, int>> cells;
    std::vector<int> colours; // one per cell
    int expectedMarks;
};

class Marking : public Cascade, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(Marking, MarksEveryCellOfARunOfThreeOrMore) {
    const MarkCase& c = GetParam();
    for (size_t i = 0; i < c.cells.size(); ++i) {
        state.game.WellGrid[c.cells[i].first][c.cells[i].second] = c.colours[i];
    }
    markVerticalRuns();
    markHorizontalRuns();
    EXPECT_EQ(marked(), c.expectedMarks) << c.what;
    EXPECT_EQ(state.game.SoundCue, c.expectedMarks > 0 ? CueMatch : CueNone) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cascade, Marking,
    ::testing::Values(
        MarkCase{"vertical three", {{2, 9}, {2, 10}, {2, 11}}, {3, 3, 3}, 3},
        MarkCase{"vertical at the top", {{7, 0}, {7, 1}, {7, 2}}, {1, 1, 1}, 3},
        MarkCase{"horizontal four", {{0, 11}, {1, 11}, {2, 11}, {3, 11}}, {2, 2, 2, 2}, 4},
        MarkCase{"horizontal at the right edge", {{9, 0}, {10, 0}, {11, 0}}, {4, 4, 4}, 3},
        MarkCase{"cross sharing a gem",
                 {{2, 11}, {3, 11}, {4, 11}, {3, 10}, {3, 9}},
                 {1, 1, 1, 1, 1},
                 5},
        MarkCase{"two colours", {{0, 11}, {1, 11}, {2, 11}}, {1, 2, 1}, 0},
        MarkCase{"a gap breaks a run", {{0, 11}, {1, 11}, {3, 11}}, {1, 1, 1}, 0},
        MarkCase{"two above the floor", {{5, 10}, {5, 11}}, {2, 2}, 0},
        MarkCase{"empty well", {}, {}, 0}));

TEST(Points, DependOnTheNumberOfGemsClearedTogether) {
    const std::vector<std::pair<int, int>> table = {
        {0, 0},   {1, 0},   {2, 0},    {3, 10},   {4, 30},    {5, 50},    {6, 70},    {7, 100},
        {8, 150}, {9, 200}, {10, 300}, {11, 500}, {12, 1000}, {13, 1000}, {144, 1000}};
    for (auto [gems, points] : table) {
        EXPECT_EQ(pointsForCount(gems), points) << gems;
    }
}

TEST_F(Cascade, ClearingSpawnsParticlesInReadingOrderFifteenFramesApart) {
    place({{4, 10}, {5, 10}, {6, 10}}, 2);
    place({{8, 3}}, 3);
    state.game.MatchMarks[4][10] = state.game.MatchMarks[5][10] = state.game.MatchMarks[6][10] = 1;
    state.game.MatchMarks[8][3] = 1;
    EXPECT_TRUE(clearMarked());
    EXPECT_EQ(state.game.gemsCleared, 4);
    EXPECT_EQ(state.game.clearPoints, 30);
    EXPECT_EQ(gemsInWell(), 0);
    EXPECT_EQ(marked(), 0);
    ASSERT_EQ(state.game.ParticleList.count, 4);
    const int delays[] = {40, 55, 70, 85};
    const float xs[] = {8 * 32 + 29, 4 * 32 + 29, 5 * 32 + 29, 6 * 32 + 29};
    const float colours[] = {3, 2, 2, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(state.game.ParticleList.items[i].delay, delays[i]);
        EXPECT_EQ(state.game.ParticleList.items[i].x, xs[i]);
        EXPECT_EQ(state.game.ParticleList.items[i].colour, colours[i]);
    }
}

TEST_F(Cascade, TwoSeparateRunsScoreAsSixGemsTogether) {
    place({{0, 11}, {1, 11}, {2, 11}}, 1);
    place({{9, 11}, {10, 11}, {11, 11}}, 3);
    state.game.GamePhase = Matching;
    turnStep();
    EXPECT_EQ(state.game.gemsCleared, 6);
    EXPECT_EQ(state.game.clearPoints, 70);
    EXPECT_EQ(state.game.GamePhase, Exploding);
}

TEST_F(Cascade, EachCascadeStepMultipliesItsPoints) {
    // Clearing the vertical run drops two gems of colour 2 beside two more.
    place({{0, 11}, {0, 10}, {0, 9}}, 1);
    place({{0, 8}, {0, 7}, {1, 11}, {2, 11}}, 2);
    state.game.GamePhase = Sliding;
    framesUntil(Entering);
    EXPECT_EQ(state.game.GamePhase, Entering);
    EXPECT_EQ(state.game.gemsCleared, 6);
    EXPECT_EQ(state.game.score + state.game.pendingScore, 10 * 1 + 10 * 2);
    EXPECT_EQ(state.game.chainCount, 3) << "the last clearing step found nothing";
    EXPECT_EQ(state.game.WellGrid[0][11], 2);
    EXPECT_EQ(gemsInWell(), 1);
}

TEST_F(Cascade, PointsReachThePendingScoreOnlyAfterTheLastParticle) {
    place({{0, 11}, {1, 11}, {2, 11}}, 1);
    state.game.GamePhase = Sliding;
    state.game.chainCount = 0;
    turnStep();
    EXPECT_EQ(state.game.GamePhase, Exploding);
    EXPECT_EQ(state.game.ParticleList.count, 3);
    while (state.game.GamePhase == Exploding) {
        EXPECT_EQ(state.game.pendingScore, 0);
        turnStep();
    }
    EXPECT_EQ(state.game.pendingScore, 10);
    EXPECT_EQ(state.game.clearPoints, 0);
}

struct CollapseCase {
    int emptyBelow;
    int frames;
};

class Collapse : public Cascade, public ::testing::WithParamInterface<CollapseCase> {};

TEST_P(Collapse, SevenPassesAFrameAndTheSeventhDecides) {
    const CollapseCase& c = GetParam();
    place({{3, 11 - c.emptyBelow}}, 4);
    place({{3, 10 - c.emptyBelow}}, 1);
    state.game.clearPoints = 30;
    state.game.chainCount = 2;
    state.game.GamePhase = Collapsing;
    int n = 0;
    while (state.game.GamePhase == Collapsing) {
        turnStep();
        n += 1;
    }
    EXPECT_EQ(n, c.frames);
    EXPECT_EQ(state.game.GamePhase, Sliding);
    EXPECT_EQ(state.game.WellGrid[3][11], 4);
    EXPECT_EQ(state.game.WellGrid[3][10], 1) << "a stack above a gap falls together";
    EXPECT_EQ(state.game.pendingScore, 60) << "booked once";
}

INSTANTIATE_TEST_SUITE_P(Cascade, Collapse,
                         ::testing::Values(CollapseCase{0, 1}, CollapseCase{1, 1},
                                           CollapseCase{6, 1}, CollapseCase{7, 2},
                                           CollapseCase{10, 2}));

TEST_F(Cascade, PauseHoldsTheExplosionWaitOnly) {
    place({{0, 11}, {1, 11}, {2, 11}}, 1);
    place({{5, 4}}, 2); // slides while paused
    state.game.paused = 1;
    state.game.GamePhase = Sliding;
    state.game.pendingScore = 20;
    framesUntil(Exploding, 100);
    EXPECT_EQ(state.game.GamePhase, Exploding);
    EXPECT_EQ(state.game.gemsCleared, 3) << "sliding, marking and clearing go on while paused";
    int delay = state.game.ParticleList.items[0].delay;
    frames(100);
    EXPECT_EQ(state.game.GamePhase, Exploding);
    EXPECT_EQ(state.game.ParticleList.items[0].delay, delay);
    EXPECT_LT(state.game.pendingScore, 20) << "the count-up goes on";
    state.game.paused = 0;
    framesUntil(Collapsing);
    EXPECT_EQ(state.game.ParticleList.count, 0);
}

TEST_F(Cascade, GameOverBlowsTheWellOutFromTheLowestRightGem) {
    place({{0, 0}, {11, 11}, {4, 6}, {5, 6}}, 3);
    for (int col = 0; col < WellColumns; ++col) {
        for (int row = 0; row < WellRows; ++row) {
            state.game.MatchMarks[col][row] = state.game.WellGrid[col][row] > 0 ? 1 : 0;
        }
    }
    explodeMarked();
    ASSERT_EQ(state.game.ParticleList.count, 4);
    const int delays[] = {18, 16, 14, 12}; // 10 + 2N first
    const float xs[] = {11 * 32 + 29, 5 * 32 + 29, 4 * 32 + 29, 0 * 32 + 29};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(state.game.ParticleList.items[i].delay, delays[i]);
        EXPECT_EQ(state.game.ParticleList.items[i].x, xs[i]);
    }
    EXPECT_EQ(gemsInWell(), 0);
    EXPECT_EQ(marked(), 0);
}

TEST_F(Cascade, GameOverRunsThroughAPauseBackToTheTitle) {
    place({{0, 0}, {1, 0}, {2, 0}}, 2);
    for (auto [col, row] : {std::pair{0, 0}, {1, 0}, {2, 0}}) {
        state.game.MatchMarks[col][row] = 1;
    }
    state.game.FallingBlock = FallingBlockRecord{1, 2, 3, 4, 160, 160, -32, -32.0f};
    state.game.NextBlock = NextBlockRecord{1, 1, 1, 1};
    state.game.score = 77;
    state.game.gemsCleared = 5;
    state.game.paused = 1;
    state.game.GamePhase = GameOver;
    int firstBurst = 0;
    int n = 0;
    while (state.game.GamePhase == GameOver && n < 1000) {
        turnStep();
        countUpScore();
        n += 1;
        if (state.game.SoundCue == CueExplosion && firstBurst == 0) {
            firstBurst = n;
        }
        state.game.SoundCue = CueNone;
    }
    EXPECT_EQ(firstBurst, 12);
    EXPECT_EQ(state.game.GamePhase, Title) << "the end step runs in the frame of the last update";
    EXPECT_EQ(state.game.FallingBlock.topLeft + state.game.FallingBlock.bottomRight, 0);
    EXPECT_EQ(state.game.NextBlock.topLeft + state.game.NextBlock.bottomLeft, 0);
    EXPECT_EQ(state.game.gemsCleared, 5);
    EXPECT_EQ(state.game.score, 77);
}

TEST_F(Cascade, PendingPointsCountUpOnePerFrameInAnyPhase) {
    state.game.pendingScore = 70;
    state.game.hiScore = 50;
    for (int f = 1; f <= 70; ++f) {
        frame();
        EXPECT_EQ(state.game.score, f);
        EXPECT_EQ(state.game.hiScore, f > 50 ? f : 50);
    }
    frame();
    EXPECT_EQ(state.game.score, 70);
    EXPECT_EQ(state.game.pendingScore, 0);
    EXPECT_EQ(state.game.GamePhase, Title);
}

} // namespace
} // namespace rules_test
