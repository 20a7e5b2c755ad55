// The order of the layers of a frame and what each one covers.
#include "draw/sprites.h"
#include "present/catalogue.h"
#include "tests/present/compose_fixture.h"

namespace present_test {
namespace {

TEST_F(ComposedFrame, NothingOfThePreviousFrameSurvives) {
    draw::clearScreen(draw::rgb(1, 2, 3));
    draw::drawSprite(present::SpriteGemBase + 1, 600, 440);

    present::composeFrame();

    EXPECT_EQ(findColour(draw::rgb(1, 2, 3)).pixels, 0);
    EXPECT_EQ(findColour(GemColours[1]).pixels, 0);
    EXPECT_TRUE(filledWith(GrassColour, 0, 0, 640, 69));
    EXPECT_TRUE(filledWith(GrassColour, 0, 214, 640, 86));
}

TEST_F(ComposedFrame, SkyShowsThroughTheBackdropsOpeningOnly) {
    loadTestBackdropAndForeground();

    present::composeFrame();

    EXPECT_EQ(draw::readPixel(200, 100), SkyColour);
    EXPECT_EQ(draw::readPixel(31, 69), SkyColour);
    EXPECT_EQ(draw::readPixel(412, 210), SkyColour);
    EXPECT_EQ(draw::readPixel(30, 100), BackdropColour);
    EXPECT_EQ(draw::readPixel(200, 211), BackdropColour);
    EXPECT_EQ(findColour(GrassColour).pixels, 0);
}

// Only the sky band is copied whole; with a key colour set on it, a keyed
// copy would let the grass show through.
TEST_F(ComposedFrame, SkyIsDrawnOpaqueAndEverythingElseKeyed) {
    draw::setSpriteKeyColour(present::SpriteSky, SkyColour);
    state.game.WellGrid[3][3] = 1;

    present::composeFrame();

    EXPECT_EQ(draw::readPixel(200, 100), SkyColour);
    const int32_t gemX = 29 + 96;
    const int32_t gemY = 68 + 96;
    EXPECT_EQ(draw::readPixel(gemX + 5, gemY + 40), SkyColour);
    EXPECT_EQ(draw::readPixel(gemX + 33, gemY + 5), SkyColour);
    EXPECT_EQ(draw::readPixel(gemX + 5, gemY + 5), GemColours[1]);
}

TEST_F(ComposedFrame, ForegroundCoversEverything) {
    loadTestBackdropAndForeground();
    state.game.level = 88888888;
    state.game.GamePhase = game::Falling;
    state.game.FallingBlock = game::FallingBlockRecord{1, 2, 3, 4, 320, 320, 352, 352.0f};
    state.game.ParticleList.items[0] = game::Particle{400.0f, 400.0f, 0.0f, 0.0f, 2.0f, 0};
    state.game.ParticleList.count = 1;

    present::composeFrame();

    for (int32_t y = 341; y < 480; y++) {
        for (int32_t x = 370; x <= 457; x++) {
            ASSERT_EQ(draw::readPixel(x, y), BushColour) << x << ", " << y;
        }
    }
}

} // namespace
} // namespace present_test
