// The four numbers of the side panel.
#include <string>

#include "tests/present/compose_fixture.h"

namespace present_test {
namespace {

struct NumberCase {
    int32_t value;
    int32_t firstDigitX;
};

class PanelNumber : public ComposedFrame, public ::testing::WithParamInterface<NumberCase> {};

// Every digit of the score stands 32 pixels after the one before, cut at the
// screen's right edge; nothing of it lies left of the first digit.
TEST_P(PanelNumber, StartsAtItsFirstDigitAndRunsRight) {
    const NumberCase& c = GetParam();
    state.game.score = c.value;
    state.game.hiScore = c.value;

    present::composeFrame();

    const std::string digits = std::to_string(c.value);
    const int32_t y = 300;
    EXPECT_EQ(draw::readPixel(c.firstDigitX - 1, y), GrassColour);
    for (size_t i = 0; i < digits.size(); i++) {
        const int32_t x = c.firstDigitX + 32 * static_cast<int32_t>(i);
        if (x >= draw::ScreenWidth) {
            break;
        }
        const int32_t width = std::min(32, draw::ScreenWidth - x);
        EXPECT_TRUE(filledWith(digitColour(digits[i] - '0'), x, y, width, 34))
            << "digit " << i << " of " << digits;
    }
    const int32_t end = c.firstDigitX + 32 * static_cast<int32_t>(digits.size());
    if (end < draw::ScreenWidth) {
        EXPECT_EQ(draw::readPixel(end, y), GrassColour);
    }
}

INSTANTIATE_TEST_SUITE_P(OneToTenDigits, PanelNumber,
                         ::testing::Values(NumberCase{0, 510}, NumberCase{9, 510},
                                           NumberCase{10, 494}, NumberCase{42, 494},
                                           NumberCase{99, 494}, NumberCase{100, 478},
                                           NumberCase{4567, 462}, NumberCase{12345, 446},
                                           NumberCase{123456, 430}, NumberCase{1000000, 414},
                                           NumberCase{9999999, 414}, NumberCase{12345678, 398},
                                           NumberCase{99999999, 398}, NumberCase{123456789, 398},
                                           NumberCase{2147483647, 398}));

TEST_F(ComposedFrame, PanelShowsHiScoreScoreGemsAndLevelUnderTheirLabels) {
    state.game.hiScore = 1;
    state.game.score = 2;
    state.game.gemsCleared = 3;
    state.game.level = 4;

    present::composeFrame();

    const Point places[] = {{510, 75}, {510, 300}, {510, 360}, {510, 420}};
    for (int32_t digit = 1; digit <= 4; digit++) {
        const Box box = findColour(digitColour(digit));
        const Point at = places[digit - 1];
        EXPECT_EQ(box.left, at.x);
        EXPECT_EQ(box.top, at.y);
        EXPECT_EQ(box.right, at.x + 31);
        EXPECT_EQ(box.bottom, at.y + 33);
        EXPECT_EQ(box.pixels, 32 * 34);
    }
}

TEST_F(ComposedFrame, NumbersAreDrawnTheSameWhilePaused) {
    state.game.score = 56;
    state.game.paused = 1;

    present::composeFrame();

    EXPECT_TRUE(filledWith(digitColour(5), 494, 300, 32, 34));
    EXPECT_TRUE(filledWith(digitColour(6), 526, 300, 32, 34));
}

TEST_F(ComposedFrame, DrawNumberCentresOnTheBaseItIsGiven) {
    draw::clearScreen(GrassColour);

    present::drawNumber(100, 200, 705);

    EXPECT_TRUE(filledWith(digitColour(7), 148, 200, 32, 34));
    EXPECT_TRUE(filledWith(digitColour(0), 180, 200, 32, 34));
    EXPECT_TRUE(filledWith(digitColour(5), 212, 200, 32, 34));
    EXPECT_EQ(draw::readPixel(147, 200), GrassColour);
    EXPECT_EQ(draw::readPixel(244, 200), GrassColour);
}

} // namespace
} // namespace present_test
