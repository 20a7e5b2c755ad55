// The wait before each flip: more than 16 ms since the last flip, measured
// as an unsigned 32-bit difference, slept in one go straight to that moment
// and never less than one sleep.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <vector>

#include "app/frame_pacing.h"
#include "state/state.h"
#include "tests/fake/fake_platform.h"

namespace {

struct PaceCase {
    const char* name;
    uint32_t lastFrameMark;
    uint32_t now; // the clock when the frame's work is done
    int32_t framesPerSecond;
    std::vector<uint32_t> sleeps; // each sleep's length, in order
    uint32_t longestSleep = UINT32_MAX;
};

void PrintTo(const PaceCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr uint32_t FlipCost = 3;

const PaceCase paceCases[] = {
    {"FirstFrameSleepsOnce", 0, 5000000, 60, {1}},
    {"NoWorkSleepsSeventeenAtOnce", 1000, 1000, 60, {17}},
    {"FiveMsOfWork", 1000, 1005, 60, {12}},
    {"FifteenMsElapsed", 1000, 1015, 60, {2}},
    {"SixteenMsIsNotEnough", 1000, 1016, 60, {1}},
    {"SeventeenMsStillSleepsOnce", 1000, 1017, 60, {1}},
    {"ThirtyMsFrameStillSleepsOnce", 1000, 1030, 60, {1}},
    {"LongStallIsNotMadeUp", 1000, 900000, 60, {1}},
    {"ClockPastTwoToThe31", 0x7FFFFFFDu, 0x80000002u, 60, {12}},
    {"ClockWrapsDuringTheWait", 0xFFFFFFF8u, 0xFFFFFFFAu, 60, {15}},
    {"ClockWrappedDuringTheWork", 0xFFFFFFF0u, 0x00000010u, 60, {1}},
    {"ThirtyFramesPerSecond", 1000, 1000, 30, {34}},
    {"SleepWokenEarlySleepsTheRest", 1000, 1002, 60, {15, 5}, 10},
    {"EverySleepShortStillEndsOnTime",
     1000,
     1000,
     60,
     {17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
     1},
};

class WaitFrame : public ::testing::TestWithParam<PaceCase> {};

TEST_P(WaitFrame, SleepsUntilTheBudgetIsExceededThenFlipsAndMarks) {
    const PaceCase& c = GetParam();
    fake::reset();
    fake::platform.now = c.now;
    fake::platform.workPerFlip = FlipCost;
    fake::platform.longestSleep = c.longestSleep;
    state.shell.lastFrameMark = c.lastFrameMark;

    app::waitFrame(c.framesPerSecond);

    EXPECT_EQ(fake::platform.sleeps, c.sleeps);
    ASSERT_EQ(fake::count("flipScreen"), 1);
    // The wait ends at the first reading past the budget: right after it
    // when the work left time over, after the one sleep otherwise.
    const uint32_t budget = static_cast<uint32_t>(1000 / c.framesPerSecond);
    const uint32_t waitEnd = fake::platform.flipTimes[0] - FlipCost;
    const bool timeLeft = c.now - c.lastFrameMark <= budget;
    EXPECT_EQ(waitEnd, timeLeft ? c.lastFrameMark + budget + 1 : c.now + 1);
    // The mark is the clock after the flip, not before it.
    EXPECT_EQ(state.shell.lastFrameMark, fake::platform.flipTimes[0]);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitFrame, ::testing::ValuesIn(paceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WaitFrameSequence, FramesFollowEachOtherSeventeenMsAfterTheFlipEndsOneSleepEach) {
    fake::reset();
    fake::platform.now = 4000;
    fake::platform.workPerFlip = FlipCost;
    state.shell.lastFrameMark = 0;
    for (int32_t frame = 0; frame < 5; ++frame) {
        fake::platform.now += 4; // the frame's work
        app::waitFrame(60);
    }
    ASSERT_EQ(fake::platform.flipTimes.size(), 5u);
    EXPECT_EQ(fake::platform.sleeps, (std::vector<uint32_t>{1, 13, 13, 13, 13}));
    for (size_t i = 1; i < fake::platform.flipTimes.size(); ++i) {
        EXPECT_EQ(fake::platform.flipTimes[i] - fake::platform.flipTimes[i - 1], 17u + FlipCost);
    }
}

} // namespace
