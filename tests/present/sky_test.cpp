// The two copies of the sky band and its drift.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/present/compose_fixture.h"

namespace present_test {
namespace {

struct SkyCase {
    const char* what;
    float scrollBefore;
    int32_t paused;
    float scrollAfter;
    int32_t firstCopyX;
    int32_t secondCopyX;
};

class Sky : public ComposedFrame, public ::testing::WithParamInterface<SkyCase> {};

// Each copy shows its left edge column at its x and its right edge column
// 383 pixels further right, wherever those lie on the screen.
void expectEdgeColumn(uint32_t colour, const std::vector<int32_t>& columns) {
    std::vector<int32_t> onScreen;
    for (int32_t x : columns) {
        if (x >= 0 && x < draw::ScreenWidth) {
            onScreen.push_back(x);
        }
    }
    const Box box = findColour(colour);
    ASSERT_EQ(box.pixels, 145 * static_cast<int32_t>(onScreen.size()));
    if (!onScreen.empty()) {
        EXPECT_EQ(box.left, *std::min_element(onScreen.begin(), onScreen.end()));
        EXPECT_EQ(box.right, *std::max_element(onScreen.begin(), onScreen.end()));
        EXPECT_EQ(box.top, 69);
        EXPECT_EQ(box.bottom, 213);
    }
}

TEST_P(Sky, CopiesStandWhereTheScrollPutsThem) {
    const SkyCase& c = GetParam();
    SCOPED_TRACE(c.what);
    state.composition.skyScroll = c.scrollBefore;
    state.game.paused = c.paused;

    present::composeFrame();

    EXPECT_EQ(state.composition.skyScroll, c.scrollAfter);
    expectEdgeColumn(SkyLeftEdge, {c.firstCopyX, c.secondCopyX});
    expectEdgeColumn(SkyRightEdge, {c.firstCopyX + 383, c.secondCopyX + 383});
}

INSTANTIATE_TEST_SUITE_P(
    ScrollValues, Sky,
    ::testing::Values(SkyCase{"first frame after start", 0.0f, 0, 0.15f, 30, -354},
                      SkyCase{"wrap from 383.95 to 0 in the same frame", 383.95f, 0, 0.0f, 30,
                              -354},
                      SkyCase{"exactly 384 is not above it", 383.85f, 0, 384.0f, 414, 30},
                      SkyCase{"mid-way", 50.0f, 0, 50.15f, 80, -304},
                      SkyCase{"paused on a half pixel rounds to even", 0.5f, 1, 0.5f, 30, -354},
                      SkyCase{"paused on the next half pixel", 1.5f, 1, 1.5f, 32, -352}),
    [](const ::testing::TestParamInfo<SkyCase>& info) { return std::to_string(info.index); });

TEST_F(ComposedFrame, SkyDriftsInSinglePrecisionAndStandsStillWhilePaused) {
    float expected = 0.0f;
    for (int32_t frame = 0; frame < 50; frame++) {
        present::composeFrame();
        expected += 0.15f;
    }
    EXPECT_EQ(state.composition.skyScroll, expected);

    state.game.paused = 1;
    for (int32_t frame = 0; frame < 10; frame++) {
        present::composeFrame();
    }
    EXPECT_EQ(state.composition.skyScroll, expected);
}

TEST_F(ComposedFrame, SkyBandCoversTheWholeOpeningAtEveryScroll) {
    for (float scroll : {0.0f, 17.4f, 191.5f, 383.9f}) {
        state.composition.skyScroll = scroll;
        present::composeFrame();
        for (int32_t x = 30; x <= 413; x++) {
            const uint32_t pixel = draw::readPixel(x, 140);
            EXPECT_TRUE(pixel == SkyColour || pixel == SkyLeftEdge || pixel == SkyRightEdge)
                << "gap at x " << x << " with scroll " << scroll;
        }
    }
}

} // namespace
} // namespace present_test
