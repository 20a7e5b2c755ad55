#include <set>

#include "tests/game/rules_fixture.h"

namespace rules_test {
namespace {

class Particles : public Rules {
  protected:
    Particle& spawn(int col, int row, int delay, float vx) {
        spawnParticle(col, row, 2, delay);
        Particle& p = state.game.ParticleList.items[state.game.ParticleList.count - 1];
        p.vx = vx;
        return p;
    }

    // Updates until the list is empty; returns the number of updates that
    // moved the particle, counting the one that removed it.
    int flyingUpdatesUntilGone() {
        int n = 0;
        while (state.game.ParticleList.count > 0 && n < 10000) {
            updateParticles();
            n += 1;
        }
        return n;
    }
};

TEST_F(Particles, SpawnStandsOnTheCellAndJumpsUpward) {
    spawnParticle(3, 7, 4, 40);
    ASSERT_EQ(state.game.ParticleList.count, 1);
    const Particle& p = state.game.ParticleList.items[0];
    EXPECT_EQ(p.x, 3 * 32 + 29);
    EXPECT_EQ(p.y, 7 * 32 + 68);
    EXPECT_EQ(p.vy, -6.0f);
    EXPECT_EQ(p.colour, 4.0f);
    EXPECT_EQ(p.delay, 40);
}

TEST_F(Particles, SidewaysSpeedIsOneOfNineThirds) {
    std::set<float> speeds;
    for (int i = 0; i < 2000; ++i) {
        clearParticles();
        spawnParticle(0, 0, 1, 1);
        speeds.insert(state.game.ParticleList.items[0].vx);
    }
    std::set<float> expected;
    for (int k = -4; k <= 4; ++k) {
        expected.insert(static_cast<float>(k) / 3.0f);
    }
    EXPECT_EQ(speeds, expected);
}

TEST_F(Particles, UpdatingAnEmptyListChangesNothing) {
    state.game.SoundCue = CueMatch;
    EXPECT_FALSE(updateParticles());
    EXPECT_EQ(state.game.ParticleList.count, 0);
    EXPECT_EQ(state.game.SoundCue, CueMatch);
}

TEST_F(Particles, AWaitingParticleBurstsInItsDelaysUpdateAndMovesAfter) {
    Particle& p = spawn(5, 5, 40, 1.0f);
    const float x = p.x, y = p.y;
    for (int u = 1; u <= 39; ++u) {
        state.game.SoundCue = CueNone;
        updateParticles();
        ASSERT_EQ(state.game.SoundCue, CueNone) << u;
        ASSERT_EQ(p.x, x);
        ASSERT_EQ(p.y, y);
    }
    updateParticles();
    EXPECT_EQ(state.game.SoundCue, CueExplosion);
    EXPECT_EQ(p.delay, 0);
    EXPECT_EQ(p.y, y);
    state.game.SoundCue = CueNone;
    updateParticles();
    EXPECT_EQ(state.game.SoundCue, CueNone);
    EXPECT_EQ(p.x, x + 1.0f);
    EXPECT_EQ(p.vy, -6.0f + 0.35f);
    EXPECT_EQ(p.y, y + (-6.0f + 0.35f));
}

TEST_F(Particles, ANoDelayParticleFliesAtOnceWithoutACue) {
    Particle& p = spawn(5, 5, 0, 0.0f);
    const float y = p.y;
    updateParticles();
    EXPECT_EQ(state.game.SoundCue, CueNone);
    EXPECT_LT(p.y, y);
}

TEST_F(Particles, AnUpdateReportsTheListAsItWasBeforeIt) {
    Particle& p = spawn(5, 5, 0, 0.0f);
    p.y = 679.0f;
    p.vy = 5.0f;
    EXPECT_TRUE(updateParticles());
    EXPECT_EQ(state.game.ParticleList.count, 0);
    EXPECT_FALSE(updateParticles());
}

struct BoundCase {
    float x, y;
    int kept;
};

class Bounds : public Particles, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(Bounds, AValueOnABoundStays) {
    const BoundCase& c = GetParam();
    Particle& p = spawn(0, 0, 0, 0.0f);
    p.x = c.x;
    p.y = c.y;
    p.vy = -0.35f; // the update's gravity brings it to rest for one step
    updateParticles();
    EXPECT_EQ(state.game.ParticleList.count, c.kept) << c.x << ", " << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    Particles, Bounds,
    ::testing::Values(BoundCase{-64.0f, 100.0f, 1}, BoundCase{672.0f, 100.0f, 1},
                      BoundCase{100.0f, -64.0f, 1}, BoundCase{100.0f, 680.0f, 1},
                      BoundCase{-64.01f, 100.0f, 0}, BoundCase{672.01f, 100.0f, 0},
                      BoundCase{100.0f, -64.01f, 0}, BoundCase{100.0f, 680.1f, 0}));

TEST_F(Particles, RemovingAParticleStillUpdatesTheOneAfterIt) {
    spawn(0, 0, 0, 0.0f).y = 700.0f;
    spawn(1, 1, 0, 0.0f).y = 700.0f;
    spawn(2, 2, 3, 0.0f);
    spawn(3, 3, 7, 0.0f);
    updateParticles();
    ASSERT_EQ(state.game.ParticleList.count, 2);
    EXPECT_EQ(state.game.ParticleList.items[0].delay, 2);
    EXPECT_EQ(state.game.ParticleList.items[1].delay, 6);
    EXPECT_EQ(state.game.ParticleList.items[0].x, 2 * 32 + 29) << "order is kept";
}

struct FlightCase {
    int col, row;
    float vx;
    int updates;
};

class Flight : public Particles, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(Flight, LeavesThePictureAfterAKnownNumberOfUpdates) {
    const FlightCase& c = GetParam();
    spawn(c.col, c.row, 0, c.vx);
    EXPECT_EQ(flyingUpdatesUntilGone(), c.updates);
}

INSTANTIATE_TEST_SUITE_P(Particles, Flight,
                         ::testing::Values(FlightCase{5, 11, 0.0f, 59}, FlightCase{5, 0, 0.0f, 79},
                                           FlightCase{0, 0, -4.0f / 3.0f, 70},
                                           FlightCase{0, 5, -4.0f / 3.0f, 70},
                                           FlightCase{11, 0, 4.0f / 3.0f, 79}));

TEST_F(Particles, HighestPointIsReachedAfterSeventeenUpdates) {
    Particle& p = spawn(5, 6, 0, 0.0f);
    const float start = p.y;
    float highest = start;
    int when = 0;
    for (int u = 1; u <= 40; ++u) {
        updateParticles();
        if (p.y < highest) {
            highest = p.y;
            when = u;
        }
    }
    EXPECT_EQ(when, 17);
    EXPECT_NEAR(start - highest, 48.45f, 0.01f);
}

TEST_F(Particles, ClearingEmptiesTheListAndTheNextSpawnComesFirst) {
    spawn(0, 0, 5, 0.0f);
    spawn(1, 0, 5, 0.0f);
    clearParticles();
    EXPECT_EQ(state.game.ParticleList.count, 0);
    spawnParticle(9, 9, 3, 1);
    ASSERT_EQ(state.game.ParticleList.count, 1);
    EXPECT_EQ(state.game.ParticleList.items[0].x, 9 * 32 + 29);
}

TEST_F(Particles, TheListHoldsAWholeWell) {
    for (int i = 0; i < MaxParticles + 5; ++i) {
        spawnParticle(i % 12, (i / 12) % 12, 1, i);
    }
    EXPECT_EQ(state.game.ParticleList.count, MaxParticles);
}

} // namespace
} // namespace rules_test
