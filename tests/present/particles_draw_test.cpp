// The particles of cleared gems: trembling, flying, and grey while paused.
#include <set>
#include <utility>

#include "tests/present/compose_fixture.h"

namespace present_test {
namespace {

void addParticle(float x, float y, float colour, int16_t delay) {
    state.game.ParticleList.items[state.game.ParticleList.count] =
        game::Particle{x, y, 0.0f, -6.0f, colour, delay};
    state.game.ParticleList.count++;
}

TEST_F(ComposedFrame, WaitingParticleTremblesAtMostOnePixelDrawingYBeforeX) {
    addParticle(221.0f, 260.0f, 2.0f, 30);
    std::set<std::pair<int32_t, int32_t>> shifts;
    for (int32_t frame = 0; frame < 60; frame++) {
        game::seedRandom(1000 + frame);
        const int32_t dy = game::random(2) - 1;
        const int32_t dx = game::random(2) - 1;
        game::seedRandom(1000 + frame);

        present::composeFrame();

        expectGemSquare(GemColours[2], 221 + dx, 260 + dy);
        shifts.insert({dx, dy});
    }
    EXPECT_EQ(shifts.size(), 9u) << "every shift of -1, 0 and +1 on each axis turns up";
}

TEST_F(ComposedFrame, PausedWaitingParticleStandsExactlyInPlaceInGreyAndDrawsNothing) {
    addParticle(221.0f, 260.0f, 2.0f, 30);
    state.game.paused = 1;
    game::seedRandom(99);
    const int32_t untouched = nextDraw();
    game::seedRandom(99);

    present::composeFrame();

    expectGreyGemBesidesThePreview(221, 260);
    EXPECT_EQ(findColour(GemColours[2]).pixels, 0);
    EXPECT_EQ(nextDraw(), untouched);
}

struct FlyingCase {
    float x, y;
    int32_t drawnX, drawnY;
};

class FlyingParticle : public ComposedFrame, public ::testing::WithParamInterface<FlyingCase> {};

TEST_P(FlyingParticle, StandsAtItsRoundedPlaceWithoutTrembling) {
    const FlyingCase& c = GetParam();
    addParticle(c.x, c.y, 3.0f, 0);
    game::seedRandom(7);
    const int32_t untouched = nextDraw();
    game::seedRandom(7);

    present::composeFrame();

    expectGemSquare(GemColours[3], c.drawnX, c.drawnY);
    EXPECT_EQ(nextDraw(), untouched);

    state.game.paused = 1;
    present::composeFrame();
    expectGreyGemBesidesThePreview(c.drawnX, c.drawnY);
}

INSTANTIATE_TEST_SUITE_P(HalvesRoundToEven, FlyingParticle,
                         ::testing::Values(FlyingCase{100.5f, 200.5f, 100, 200},
                                           FlyingCase{101.5f, 201.5f, 102, 202},
                                           FlyingCase{100.49f, 200.51f, 100, 201},
                                           FlyingCase{-0.5f, 43.7f, 0, 44}));

TEST_F(ComposedFrame, LaterParticlesCoverEarlierOnes) {
    addParticle(200.0f, 200.0f, 1.0f, 0);
    addParticle(216.0f, 216.0f, 4.0f, 0);

    present::composeFrame();

    EXPECT_EQ(draw::readPixel(216, 216), GemColours[4]);
    EXPECT_EQ(draw::readPixel(215, 215), GemColours[1]);
    EXPECT_EQ(findColour(GemColours[1]).pixels, 32 * 32 - 16 * 16);
}

TEST_F(ComposedFrame, ParticlesPartlyOffTheScreenAreClippedAndWhollyOffDrawNothing) {
    addParticle(-20.0f, 460.0f, 1.0f, 0);
    addParticle(650.0f, 100.0f, 2.0f, 0);
    addParticle(300.0f, -40.0f, 3.0f, 0);

    present::composeFrame();

    const Box clipped = findColour(GemColours[1]);
    EXPECT_EQ(clipped.left, 0);
    EXPECT_EQ(clipped.top, 460);
    EXPECT_EQ(clipped.right, 11);
    EXPECT_EQ(clipped.bottom, 479);
    EXPECT_EQ(findColour(GemColours[2]).pixels, 0);
    EXPECT_EQ(findColour(GemColours[3]).pixels, 0);
}

// Particles fly over the panel numbers and under the landing markers.
TEST_F(ComposedFrame, ParticlesLieBetweenTheNumbersAndTheMarkers) {
    addParticle(500.0f, 300.0f, 1.0f, 0);
    addParticle(170.0f, 388.0f, 2.0f, 0);
    state.game.FallingBlock.targetX = 160;
    state.game.GamePhase = game::Falling;

    present::composeFrame();

    EXPECT_EQ(draw::readPixel(515, 310), GemColours[1]); // over the score's 0
    EXPECT_EQ(draw::readPixel(195, 400), MarkerColour);  // under the marker at x 189
    EXPECT_EQ(draw::readPixel(185, 400), GemColours[2]);
}

} // namespace
} // namespace present_test
