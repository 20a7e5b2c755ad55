// Frames composed from the game's own pictures, cut by the real loaders.
#include <vector>

#include "present/catalogue.h"
#include "tests/present/compose_fixture.h"

namespace present_test {
namespace {

// The game's own pictures take the place of the plain test sprites.
class LoadedPictures : public ComposedFrame {
  protected:
    void SetUp() override {
        ComposedFrame::SetUp();
        present::loadSceneSprites();
        present::loadDigitSprites();
    }
};

std::vector<uint32_t> frameNow() {
    std::vector<uint32_t> pixels;
    pixels.reserve(draw::ScreenWidth * draw::ScreenHeight);
    for (int32_t y = 0; y < draw::ScreenHeight; y++) {
        for (int32_t x = 0; x < draw::ScreenWidth; x++) {
            pixels.push_back(draw::readPixel(x, y));
        }
    }
    return pixels;
}

struct Area {
    int32_t x, y, width, height;
};

bool contains(const Area& area, int32_t x, int32_t y) {
    return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

// How many pixels differ between two frames within each area, the first that
// holds them, and, last, outside every area.
std::vector<int32_t> changesByArea(const std::vector<uint32_t>& before,
                                   const std::vector<uint32_t>& after,
                                   const std::vector<Area>& areas) {
    std::vector<int32_t> changes(areas.size() + 1, 0);
    for (int32_t y = 0; y < draw::ScreenHeight; y++) {
        for (int32_t x = 0; x < draw::ScreenWidth; x++) {
            const size_t i = static_cast<size_t>(y * draw::ScreenWidth + x);
            if (before[i] == after[i]) {
                continue;
            }
            size_t area = 0;
            while (area < areas.size() && !contains(areas[area], x, y)) {
                area++;
            }
            changes[area]++;
        }
    }
    return changes;
}

// Cutting the sheets draws them onto the back buffer. The first frame must
// not show any of that: it is the same frame as one composed from the same
// state on a buffer holding something else entirely, and it has not a
// single pixel of the key colour the cutting leaves behind.
TEST_F(LoadedPictures, FirstFrameShowsNothingOfTheSheetsCutAtLoadTime) {
    state.game.paused = 1; // the sky stands still, so both frames are alike

    present::composeFrame();
    const std::vector<uint32_t> first = frameNow();
    draw::clearScreen(draw::rgb(1, 2, 3));
    present::composeFrame();

    EXPECT_EQ(findColour(present::KeyColour).pixels, 0);
    EXPECT_EQ(findColour(draw::rgb(1, 2, 3)).pixels, 0);
    EXPECT_TRUE(first == frameNow());
}

// Unpaused, the title draws the empty cell at every well cell, preview slot
// and block slot; paused, it draws no well cell and grey gems in the
// preview. So the two frames may differ only where the preview stands.
TEST_F(LoadedPictures, EmptyCellsShowNothing) {
    state.composition.skyScroll = -0.15f;
    present::composeFrame();
    ASSERT_EQ(state.composition.skyScroll, 0.0f);
    const std::vector<uint32_t> unpaused = frameNow();
    state.game.paused = 1;

    present::composeFrame();

    const std::vector<int32_t> changes = changesByArea(unpaused, frameNow(), {{500, 135, 66, 73}});
    EXPECT_GT(changes[0], 1000) << "the grey gems show in the preview";
    EXPECT_EQ(changes[1], 0) << "elsewhere";
}

TEST_F(LoadedPictures, GemsAndDigitsChangeTheFrameWhereTheyStand) {
    present::composeFrame();
    const std::vector<uint32_t> before = frameNow();
    state.composition.skyScroll = 0.0f;
    state.game.WellGrid[4][6] = 2;
    state.game.score = 8;

    present::composeFrame();

    const std::vector<int32_t> changes =
        changesByArea(before, frameNow(), {{157, 260, 34, 41}, {510, 300, 32, 34}});
    EXPECT_GT(changes[0], 500) << "in the cell";
    EXPECT_GT(changes[1], 50) << "in the digit";
    EXPECT_EQ(changes[2], 0) << "elsewhere";
}

} // namespace
} // namespace present_test
