// Frames composed from the game's own pictures, cut by the real loaders.
#include <vector>

#include "present/catalogue.h"
#include "tests/present/compose_fixture.h"

namespace present_test {
namespace {

class LoadedPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        game::startUpState();
        game::seedRandom(31);
        present::skyScroll = 0.0f;
        present::fillRotationOffsetTable();
        openTestScreen();
        present::loadSceneSprites();
        present::loadDigitSprites();
    }
    void TearDown() override { platform::closeScreen(); }
};

std::vector<uint32_t> frameNow() {
    std::vector<uint32_t> pixels;
    pixels.reserve(platform::ScreenWidth * platform::ScreenHeight);
    for (int32_t y = 0; y < platform::ScreenHeight; y++) {
        for (int32_t x = 0; x < platform::ScreenWidth; x++) {
            pixels.push_back(platform::readPixel(x, y));
        }
    }
    return pixels;
}

// Cutting the sheets draws them onto the back buffer. The first frame must
// not show any of that: it is the same frame as one composed from the same
// state on a buffer holding something else entirely, and it has not a
// single pixel of the key colour the cutting leaves behind.
TEST_F(LoadedPictures, FirstFrameShowsNothingOfTheSheetsCutAtLoadTime) {
    game::paused = 1; // the sky stands still, so both frames are alike

    present::composeFrame();
    const std::vector<uint32_t> first = frameNow();
    platform::clearScreen(platform::rgb(1, 2, 3));
    present::composeFrame();

    EXPECT_EQ(findColour(present::KeyColour).pixels, 0);
    EXPECT_EQ(findColour(platform::rgb(1, 2, 3)).pixels, 0);
    EXPECT_TRUE(first == frameNow());
}

// Unpaused, the title draws the empty cell at every well cell, preview slot
// and block slot; paused, it draws no well cell and grey gems in the
// preview. So the two frames may differ only where the preview stands.
TEST_F(LoadedPictures, EmptyCellsShowNothing) {
    present::skyScroll = -0.15f;
    present::composeFrame();
    ASSERT_EQ(present::skyScroll, 0.0f);
    const std::vector<uint32_t> unpaused = frameNow();
    game::paused = 1;

    present::composeFrame();

    const std::vector<uint32_t> paused = frameNow();
    int32_t inPreview = 0;
    int32_t elsewhere = 0;
    for (int32_t y = 0; y < platform::ScreenHeight; y++) {
        for (int32_t x = 0; x < platform::ScreenWidth; x++) {
            const size_t i = static_cast<size_t>(y * platform::ScreenWidth + x);
            if (unpaused[i] == paused[i]) {
                continue;
            }
            if (x >= 500 && x < 500 + 66 && y >= 135 && y < 135 + 73) {
                inPreview++;
            } else {
                elsewhere++;
            }
        }
    }
    EXPECT_GT(inPreview, 1000) << "the grey gems show in the preview";
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(LoadedPictures, GemsAndDigitsChangeTheFrameWhereTheyStand) {
    present::composeFrame();
    const std::vector<uint32_t> before = frameNow();
    present::skyScroll = 0.0f;
    game::WellGrid[4][6] = 2;
    game::score = 8;

    present::composeFrame();

    const std::vector<uint32_t> after = frameNow();
    int32_t inCell = 0;
    int32_t inDigit = 0;
    int32_t elsewhere = 0;
    for (int32_t y = 0; y < platform::ScreenHeight; y++) {
        for (int32_t x = 0; x < platform::ScreenWidth; x++) {
            const size_t i = static_cast<size_t>(y * platform::ScreenWidth + x);
            if (before[i] == after[i]) {
                continue;
            }
            if (x >= 157 && x < 157 + 34 && y >= 260 && y < 260 + 41) {
                inCell++;
            } else if (x >= 510 && x < 542 && y >= 300 && y < 334) {
                inDigit++;
            } else {
                elsewhere++;
            }
        }
    }
    EXPECT_GT(inCell, 500);
    EXPECT_GT(inDigit, 50);
    EXPECT_EQ(elsewhere, 0);
}

} // namespace
} // namespace present_test
