// Long seeded random play: random control latches (pause included) for
// millions of frames, with the rules' invariants checked after every frame.
#include <cstdint>
#include <random>

#include "tests/game/rules_fixture.h"
#include "tests/support/rules_start_state.h"

namespace rules_test {
namespace {

int latch(std::mt19937& dice, int previous, int downPercent) {
    bool down = static_cast<int>(dice() % 100) < downPercent;
    if (!down) {
        return KeyUp;
    }
    return previous == KeyUp ? KeyPressed : KeyHeld;
}

struct Driver {
    std::mt19937 dice;
    int startLevel = 1;
    bool inGame = false;
    int64_t games = 0;
    int64_t locks = 0;
    int maxLevel = 0;

    explicit Driver(uint32_t seed) : dice(seed) {}

    void press() {
        ControlLatchRecord& c = state.game.ControlLatches;
        if (state.game.paused == 0) {
            c.drop = latch(dice, c.drop, 4);
            c.moveLeft = latch(dice, c.moveLeft, 30);
            c.moveRight = latch(dice, c.moveRight, 30);
            c.rotateCcw = latch(dice, c.rotateCcw, 10);
            c.rotateCw = latch(dice, c.rotateCw, 10);
            c.start = latch(dice, c.start, 50);
        }
        if (state.game.GamePhase == Title && state.game.paused == 1 && dice() % 100 == 0) {
            state.game.paused = 0; // the menu's pause command, the only way out here
        }
        if (state.game.GamePhase > Title) {
            int before = c.pause;
            c.pause = latch(dice, c.pause, 1);
            if (before == KeyUp && c.pause == KeyPressed && dice() % 8 == 0) {
                state.game.paused ^= 1;
            }
        }
    }

    // The menu's start command restarts a game in any phase.
    void restartNow() {
        if (dice() % 20000 == 0) {
            state.game.GamePhase = NewGame;
        }
    }

    // Games begin at every level in turn, so that the fastest falls are
    // played too.
    void beginGame() {
        static constexpr int Levels[] = {1, 2, 9, 15, 16, 17, 24, 40, 100, 128, 129, 5000};
        startLevel = Levels[games % (sizeof(Levels) / sizeof(Levels[0]))];
        state.game.level = startLevel;
        inGame = true;
        games += 1;
    }

    int promotions() const {
        return 1 + (state.game.level - startLevel) * 8 + state.game.levelProgress / 4;
    }
};

int slotsFilled() {
    const FallingBlockRecord& b = state.game.FallingBlock;
    return (b.topLeft > 0) + (b.topRight > 0) + (b.bottomRight > 0) + (b.bottomLeft > 0);
}

void checkBlockInPlay() {
    const FallingBlockRecord& b = state.game.FallingBlock;
    ASSERT_EQ(b.targetX % 32, 0);
    ASSERT_GE(b.targetX, 0);
    ASSERT_LE(b.targetX, 320);
    ASSERT_EQ((b.x - b.targetX) % 4, 0);
    ASSERT_GE(b.y, -32);
    for (int gem : {b.topLeft, b.topRight, b.bottomRight, b.bottomLeft}) {
        ASSERT_GE(gem, 0);
        ASSERT_LE(gem, 4);
        if (state.game.GamePhase != Dropping) {
            ASSERT_GE(gem, 1);
        }
    }
}

void checkWell() {
    for (int col = 0; col < WellColumns; ++col) {
        ASSERT_EQ(state.game.WellGrid[col][FloorRow], Floor);
        for (int row = 0; row < WellRows; ++row) {
            ASSERT_GE(state.game.WellGrid[col][row], 0);
            ASSERT_LE(state.game.WellGrid[col][row], 4);
        }
    }
    ASSERT_LE(state.game.ParticleList.count, MaxParticles);
    ASSERT_GE(state.game.ParticleList.count, 0);
}

// A falling block meets a well in which every gem stands on the floor or on
// another gem; the move test beside the block relies on it.
void checkNoGemAboveAFreeCell() {
    for (int col = 0; col < WellColumns; ++col) {
        for (int row = 0; row + 1 < WellRows; ++row) {
            if (state.game.WellGrid[col][row] > 0) {
                ASSERT_GT(state.game.WellGrid[col][row + 1], 0)
                    << "column " << col << " row " << row;
            }
        }
    }
}

void play(uint32_t seed, int64_t frameCount) {
    test_support::restoreRulesStartState();
    seedRandom(seed);
    Driver driver(seed);
    for (int64_t f = 0; f < frameCount; ++f) {
        driver.press();
        driver.restartNow();
        bool starting = state.game.GamePhase == NewGame ||
                        (state.game.GamePhase == Title && state.game.ControlLatches.start == 1);
        frame();
        if (starting) {
            driver.beginGame();
        }
        if (state.game.GamePhase == GameOver || state.game.GamePhase == Title) {
            driver.inGame = false;
        }
        ASSERT_NO_FATAL_FAILURE(checkWell()) << "frame " << f;
        if (state.game.GamePhase == Falling || state.game.GamePhase == LockDelay ||
            state.game.GamePhase == Dropping) {
            ASSERT_NO_FATAL_FAILURE(checkBlockInPlay()) << "frame " << f;
        }
        if (state.game.GamePhase == Falling) {
            ASSERT_NO_FATAL_FAILURE(checkNoGemAboveAFreeCell()) << "frame " << f;
        }
        if (driver.inGame) {
            // Every gem that came into play is in the block, in the well or
            // cleared: none was written over another or lost.
            ASSERT_EQ(gemsInWell() + state.game.gemsCleared + slotsFilled(),
                      4 * driver.promotions())
                << "frame " << f << " seed " << seed;
        }
        if (state.game.level > driver.maxLevel) {
            driver.maxLevel = state.game.level;
        }
    }
    EXPECT_GT(driver.games, 10) << "the driver must play many games";
    EXPECT_GE(driver.maxLevel, 5000);
}

constexpr int64_t FramesPerSeed = 1'000'000;

class RandomPlay : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomPlay, KeepsEveryInvariantOfTheRules) {
    play(GetParam(), FramesPerSeed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1u, 2u, 3u, 20261212u));

} // namespace
} // namespace rules_test
