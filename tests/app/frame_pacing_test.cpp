// The wait before each flip: more than 16 ms since the last flip, in 1 ms
// sleeps, at least one of them, measured as an unsigned 32-bit difference.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdint>

#include "app/frame_pacing.h"
#include "app/shell_state.h"
#include "tests/fake/fake_platform.h"

namespace {

struct PaceCase {
    const char* name;
    uint32_t lastFrameMark;
    uint32_t now; // the clock when the frame's work is done
    int32_t framesPerSecond;
    size_t sleeps;
};

void PrintTo(const PaceCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr uint32_t FlipCost = 3;

const PaceCase paceCases[] = {
    {"FirstFrameSleepsOnce", 0, 5000000, 60, 1},
    {"NoWorkWaitsSeventeen", 1000, 1000, 60, 17},
    {"FiveMsOfWork", 1000, 1005, 60, 12},
    {"FifteenMsElapsed", 1000, 1015, 60, 2},
    {"SixteenMsIsNotEnough", 1000, 1016, 60, 1},
    {"SeventeenMsStillSleepsOnce", 1000, 1017, 60, 1},
    {"ThirtyMsFrameStillSleepsOnce", 1000, 1030, 60, 1},
    {"LongStallIsNotMadeUp", 1000, 900000, 60, 1},
    {"ClockPastTwoToThe31", 0x7FFFFFFDu, 0x80000002u, 60, 12},
    {"ClockWrapsDuringTheWait", 0xFFFFFFF8u, 0xFFFFFFFAu, 60, 15},
    {"ClockWrappedDuringTheWork", 0xFFFFFFF0u, 0x00000010u, 60, 1},
    {"ThirtyFramesPerSecond", 1000, 1000, 30, 34},
};

class WaitFrame : public ::testing::TestWithParam<PaceCase> {};

TEST_P(WaitFrame, SleepsUntilTheBudgetIsExceededThenFlipsAndMarks) {
    const PaceCase& c = GetParam();
    fake::reset();
    fake::platform.now = c.now;
    fake::platform.workPerFlip = FlipCost;
    app::lastFrameMark = c.lastFrameMark;

    app::waitFrame(c.framesPerSecond);

    EXPECT_EQ(fake::platform.sleeps.size(), c.sleeps);
    EXPECT_TRUE(std::all_of(fake::platform.sleeps.begin(), fake::platform.sleeps.end(),
                            [](uint32_t ms) { return ms == 1; }));
    ASSERT_EQ(fake::count("flipScreen"), 1);
    const uint32_t waitEnd = fake::platform.flipTimes[0] - FlipCost;
    EXPECT_GT(waitEnd - c.lastFrameMark, static_cast<uint32_t>(1000 / c.framesPerSecond));
    // The mark is the clock after the flip, not before it.
    EXPECT_EQ(app::lastFrameMark, fake::platform.flipTimes[0]);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitFrame, ::testing::ValuesIn(paceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WaitFrameSequence, FramesFollowEachOtherSeventeenMsAfterTheFlipEnds) {
    fake::reset();
    fake::platform.now = 4000;
    fake::platform.workPerFlip = FlipCost;
    app::lastFrameMark = 0;
    for (int32_t frame = 0; frame < 5; ++frame) {
        fake::platform.now += 4; // the frame's work
        app::waitFrame(60);
    }
    ASSERT_EQ(fake::platform.flipTimes.size(), 5u);
    for (size_t i = 1; i < fake::platform.flipTimes.size(); ++i) {
        EXPECT_EQ(fake::platform.flipTimes[i] - fake::platform.flipTimes[i - 1], 17u + FlipCost);
    }
}

} // namespace
