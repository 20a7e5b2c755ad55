// The pace of the frames: a frame is shown at the first millisecond more
// than 16 ms after the last flip, measured as an unsigned 32-bit difference,
// and its work is done just before that moment, its margin ahead of it. The
// margin follows what the frames' work takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "app/controls.h"
#include "app/frame_loop.h"
#include "app/frame_pacing.h"
#include "draw/back_buffer.h"
#include "state/state.h"
#include "tests/app/shell_fixture.h"
#include "tests/fake/fake_platform.h"

namespace {

using namespace shell_test;

constexpr uint32_t FlipCost = 3;

// One pass of the desktop host around a frame whose work takes `work`
// microseconds, beginning at `now` ms plus `into` µs.
struct PaceCase {
    const char* name;
    uint32_t lastFrameMark;
    uint32_t now;
    uint64_t into;
    uint64_t work;
    uint64_t margin;
    int32_t framesPerSecond;
    uint64_t workStart;           // µs: when the frame's work begins
    uint64_t flip;                // µs: when the frame is shown
    std::vector<uint32_t> sleeps; // the millisecond sleeps
    uint32_t longestSleep = UINT32_MAX;
};

void PrintTo(const PaceCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr uint64_t ms(uint64_t milliseconds) {
    return milliseconds * 1000;
}

const PaceCase paceCases[] = {
    // Due before its work: sleeps once, then is shown as soon as it is done.
    {"FirstFrameSleepsOnceThenShowsAtOnce",
     0,
     5000000,
     0,
     300,
     4000,
     60,
     ms(5000001),
     ms(5000001) + 300,
     {1}},
    {"SeventeenMsAfterTheFlipSleepsOnce",
     1000,
     1017,
     0,
     300,
     4000,
     60,
     ms(1018),
     ms(1018) + 300,
     {1}},
    {"LongStallIsNotMadeUp", 1000, 900000, 0, 300, 4000, 60, ms(900001), ms(900001) + 300, {1}},
    // On time: the work starts the margin before the due millisecond.
    {"RightAfterTheFlip", 1000, 1000, 0, 300, 4000, 60, ms(1013), ms(1017), {}},
    {"InsideAMillisecond", 1000, 1003, 640, 300, 1500, 60, ms(1017) - 1500, ms(1017), {}},
    {"SixteenMsIsNotEnough", 1000, 1016, 200, 300, 1500, 60, ms(1016) + 200, ms(1017), {}},
    {"StartedInsideTheMarginStartsAtOnce", 1000, 1015, 0, 300, 4000, 60, ms(1015), ms(1017), {}},
    {"ThirtyFramesPerSecond", 1000, 1000, 0, 300, 4000, 30, ms(1030), ms(1034), {}},
    {"SleepWokenEarlySleepsTheRest", 1000, 1000, 0, 300, 4000, 60, ms(1010), ms(1017), {}, 10},
    // Over the margin: shown late, as soon as the work is done.
    {"WorkOverItsMarginShowsLate", 1000, 1000, 0, 6000, 4000, 60, ms(1013), ms(1019), {}},
    // The clock's wrap after 2^32 ms changes nothing.
    {"ClockPastTwoToThe31",
     0x7FFFFFFDu,
     0x80000002u,
     0,
     300,
     4000,
     60,
     ms(0x8000000Aull),
     ms(0x8000000Eull),
     {}},
    {"ClockWrapsDuringTheWait",
     0xFFFFFFF8u,
     0xFFFFFFFAu,
     0,
     300,
     4000,
     60,
     ms(0x100000005ull),
     ms(0x100000009ull),
     {}},
    {"ClockWrappedDuringTheWork",
     0xFFFFFFF0u,
     0x00000010u,
     0,
     300,
     4000,
     60,
     ms(0x11),
     ms(0x11) + 300,
     {1}},
};

class PacedFrame : public ::testing::TestWithParam<PaceCase> {};

TEST_P(PacedFrame, WorksItsMarginBeforeTheDueMillisecondAndShowsThen) {
    const PaceCase& c = GetParam();
    fake::reset();
    fake::advanceTo(uint64_t{c.now} * 1000 + c.into);
    fake::platform.workPerFlip = FlipCost;
    fake::platform.longestSleep = c.longestSleep;
    state.shell.lastFrameMark = c.lastFrameMark;
    state.shell.FramePacing.margin = c.margin;

    app::sleepUntilFrameWork(c.framesPerSecond);
    const uint64_t workStart = fake::fineNow();
    fake::advanceTo(fake::fineNow() + c.work);
    app::showFrameWhenDue(c.framesPerSecond);

    EXPECT_EQ(workStart, c.workStart);
    ASSERT_EQ(fake::platform.flipMoments.size(), 1u);
    EXPECT_EQ(fake::platform.flipMoments[0], c.flip);
    EXPECT_EQ(fake::platform.sleeps, c.sleeps);
    // Never sooner than the pace allows.
    const uint32_t budget = static_cast<uint32_t>(1000 / c.framesPerSecond);
    EXPECT_GT(static_cast<uint32_t>(fake::platform.flipMoments[0] / 1000) - c.lastFrameMark,
              budget);
    // Every pass sleeps, before its work or before its flip.
    EXPECT_FALSE(fake::platform.sleeps.empty() && fake::platform.sleepsUntil.empty());
    // The mark is the clock after the flip, not before it.
    EXPECT_EQ(state.shell.lastFrameMark, fake::platform.flipTimes[0]);
}

INSTANTIATE_TEST_SUITE_P(Cases, PacedFrame, ::testing::ValuesIn(paceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The margin after one timed frame, from what that frame's work took.
struct MarginCase {
    const char* name;
    uint64_t margin, work, after;
};

void PrintTo(const MarginCase& c, std::ostream* os) {
    *os << c.name;
}

const MarginCase marginCases[] = {
    {"GrowsAtOnceToTheWorkAndItsSpare", 2000, 3000, 3500},
    {"GrowsAfterALateFrame", 2000, 9000, 9500},
    {"ShrinksAnEighthOfTheWayAFrame", 4000, 2300, 3850},
    {"ShrinksTowardAMillisecondAtLeast", 4000, 300, 3625},
    {"NeverBelowAMillisecond", 1000, 0, 1000},
    {"NeverAWholeFrame", 4000, 20000, 16000},
};

class PaceMargin : public ::testing::TestWithParam<MarginCase> {};

TEST_P(PaceMargin, FollowsTheFramesWork) {
    const MarginCase& c = GetParam();
    fake::reset();
    fake::platform.now = 1000;
    state.shell.lastFrameMark = 1000;
    state.shell.FramePacing.margin = c.margin;
    app::sleepUntilFrameWork(60);
    fake::advanceTo(fake::fineNow() + c.work);
    app::showFrameWhenDue(60);
    EXPECT_EQ(state.shell.FramePacing.margin, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, PaceMargin, ::testing::ValuesIn(marginCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Paced frames of a running game, whose hand-over of the picture takes
// `workPerStage` µs.
class PacedGame : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        fake::platform.workPerFlip = FlipCost;
        startGame();
        frames(120);
        fake::platform.flipMoments.clear();
        fake::platform.flipTimes.clear();
        fake::platform.readMoments.clear();
        fake::platform.sleeps.clear();
    }
};

TEST_F(PacedGame, FramesAreShownSeventeenMsApartAfterTheLastFlipEnds) {
    fake::platform.workPerStage = 700;
    frames(60);
    const std::vector<uint64_t>& flips = fake::platform.flipMoments;
    ASSERT_EQ(flips.size(), 60u);
    for (size_t i = 1; i < flips.size(); ++i) {
        EXPECT_EQ(flips[i] - flips[i - 1], ms(17 + FlipCost)) << "frame " << i;
    }
    EXPECT_TRUE(fake::platform.sleeps.empty());
}

// The keys are read just before the flip: within the margin, which has come
// down to what the work takes and its spare.
TEST_F(PacedGame, TheKeysAreReadTheMarginBeforeTheFlip) {
    fake::platform.workPerStage = 700;
    frames(60);
    ASSERT_EQ(fake::platform.readMoments.size(), fake::platform.flipMoments.size());
    const size_t last = fake::platform.flipMoments.size() - 1;
    EXPECT_EQ(fake::platform.flipMoments[last] - fake::platform.readMoments[last], 1200u);
    EXPECT_EQ(state.shell.FramePacing.margin, 1200u);
}

// A key that goes down while the loop sleeps after a flip is in the picture
// of the very next flip: the pause is drawn in that picture.
TEST_F(PacedGame, AKeyDownDuringTheSleepIsInTheNextPicture) {
    frame();
    for (const uint64_t into : {ms(1), ms(9), ms(18)}) {
        const int32_t pausedBefore = state.game.paused;
        const uint64_t lastFlip = fake::platform.flipMoments.back();
        fake::platform.timedKeys.push_back({lastFlip + into, app::KeyP, true});
        frame();
        EXPECT_NE(state.game.paused, pausedBefore) << "P down " << into << " µs after the flip";
        EXPECT_EQ(fake::platform.flipMoments.back() - lastFlip, ms(17 + FlipCost));
        EXPECT_TRUE(
            std::equal(fake::platform.shown.begin(), fake::platform.shown.end(), draw::backBuffer));
        releaseAll();
        frames(2);
    }
}

// A frame whose work runs over its margin is shown late once; the frames
// after it keep the pace from that flip, with a margin grown to fit.
TEST_F(PacedGame, AFrameOverItsMarginIsShownLateOnceAndThePaceHolds) {
    fake::platform.workPerStage = 700;
    frames(60);
    const uint64_t before = fake::platform.flipMoments.back();
    fake::platform.workPerStage = 6000;
    frame();
    EXPECT_EQ(state.shell.FramePacing.margin, 6500u);
    fake::platform.workPerStage = 700;
    frames(5);
    const std::vector<uint64_t>& flips = fake::platform.flipMoments;
    const size_t late = flips.size() - 6;
    EXPECT_EQ(flips[late] - before, ms(17 + FlipCost) + 6000 - 1200);
    // Each at the first millisecond more than 16 after the flip before.
    for (size_t i = late + 1; i < flips.size(); ++i) {
        EXPECT_EQ(flips[i], ms(uint64_t{fake::platform.flipTimes[i - 1]} + 17)) << "frame " << i;
    }
    EXPECT_TRUE(fake::platform.sleeps.empty());
}

// A display switch reopens the window and loads the sprites again: that
// frame's work says nothing of the frames to come.
TEST_F(PacedGame, ASwitchOfTheDisplayLeavesTheMarginAlone) {
    fake::platform.workPerStage = 700;
    frames(60);
    const uint64_t margin = state.shell.FramePacing.margin;
    fake::platform.workPerStage = 9000;
    hold({app::KeyLeftAlt, app::KeyF});
    frame();
    EXPECT_EQ(state.shell.windowedMode, false);
    EXPECT_EQ(state.shell.FramePacing.margin, margin);
}

} // namespace
