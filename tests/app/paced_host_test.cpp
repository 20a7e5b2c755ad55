// The host of a page: called once per refresh of the display, it runs the
// frames whose 17 ms have come and shows the last, so the game keeps its
// speed against the clock on displays of every refresh rate. Driven here by
// a test host that plays the display's refreshes on a scripted clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "app/frame_pacing.h"
#include "app/paced_host.h"
#include "draw/back_buffer.h"
#include "game/state.h"
#include "state/state.h"
#include "tests/app/shell_fixture.h"
#include "tests/fake/fake_platform.h"

namespace {

using namespace shell_test;

const double markAtStart = state.shell.pacedFrameMark;

// The display as a test host: refreshes at a fixed interval, with a
// scripted wobble, on a clock read with or without its fractions.
struct Display {
    double interval;         // ms between refreshes
    double wobble = 0.0;     // each time stamp moved by up to this much
    bool wholeMs = false;    // time stamps cut to whole milliseconds
    double start = 100000.0; // the first refresh's time
};

// The refresh time of every frame run, once for each frame.
std::vector<double> frameTimes;
// The frames run on each refresh, in order.
std::vector<int32_t> framesPerRefresh;

double refreshTime(const Display& d, int32_t n) {
    // A fixed pattern in -1 .. 1: the same run every time.
    const double wobble = d.wobble * std::sin(n * 2.3999);
    const double t = d.start + n * d.interval + wobble;
    return d.wholeMs ? std::floor(t) : t;
}

// One refresh: the fake's clock is the display's. A frame is counted by the
// score it counts up (one point a frame while points are pending), and a
// refresh that runs frames shows exactly one picture.
void refresh(double now) {
    fake::platform.now = static_cast<uint32_t>(now);
    const int32_t flipsBefore = fake::count("flipScreen");
    const int32_t scoreBefore = state.game.score;
    const int32_t frames = app::paceRefresh(now);
    EXPECT_EQ(state.game.score - scoreBefore, frames) << "frames counted at " << now;
    EXPECT_EQ(fake::count("flipScreen") - flipsBefore, frames > 0 ? 1 : 0) << "at " << now;
    framesPerRefresh.push_back(frames);
    frameTimes.insert(frameTimes.end(), size_t(frames), now);
}

void play(const Display& d, double milliseconds, int32_t firstRefresh = 0) {
    const int32_t refreshes = static_cast<int32_t>(milliseconds / d.interval);
    for (int32_t n = firstRefresh; n < firstRefresh + refreshes; ++n) {
        refresh(refreshTime(d, n));
    }
}

double averageGap() {
    return (frameTimes.back() - frameTimes.front()) / double(frameTimes.size() - 1);
}

double shortestGap() {
    double shortest = 1e9;
    for (size_t i = 1; i < frameTimes.size(); ++i) {
        shortest = std::min(shortest, frameTimes[i] - frameTimes[i - 1]);
    }
    return shortest;
}

class PacedHost : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        state.shell.pacedFrameMark = markAtStart;
        frameTimes.clear();
        framesPerRefresh.clear();
        state.game.pendingScore = 1000000;
    }
};

struct RateCase {
    const char* name;
    Display display;
    int32_t mostFramesInARefresh;
    double shortestGap; // no two refreshes with frames closer than this
};

void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

// Ten seconds of refreshes make 588 frames of 17 ms, whatever the refresh
// rate, the wobble of the time stamps or a clock cut to whole milliseconds
// (which gives 16, 17, 17 ms at 60 Hz: a plain "more than 16 ms since the
// last frame" would drop a third of the frames there). From 60 Hz up, with
// no refresh late, one frame runs at most on a refresh, as the desktop's
// wait would have it; below, or where a refresh comes late (the wobble), a
// refresh runs the frames its interval holds.
const RateCase rateCases[] = {
    {"ThirtyHertz", {1000.0 / 30}, 2, 1000.0 / 30 - 0.01},
    {"FortyHertz", {25.0}, 2, 24.99},
    {"FiftyHertz", {20.0}, 2, 19.99},
    {"FiftyHertzWobbling", {20.0, 2.0}, 2, 15.99},
    {"SixtyHertz", {1000.0 / 60}, 1, 1000.0 / 60 - 0.01},
    {"SixtyHertzWholeMilliseconds", {1000.0 / 60, 0.0, true}, 1, 16.0},
    {"SixtyHertzWobbling", {1000.0 / 60, 1.5}, 2, 1000.0 / 60 - 3.01},
    {"HundredTwentyHertz", {1000.0 / 120}, 1, 1000.0 / 60 - 0.01},
    {"HundredFortyFourHertzSevenMsTicks", {7.0}, 1, 14.0},
    {"TwoHundredFortyHertz", {1000.0 / 240}, 1, 1000.0 / 60 - 4.2},
};

class PaceAtEveryRate : public PacedHost, public ::testing::WithParamInterface<RateCase> {};

TEST_P(PaceAtEveryRate, SeventeenMsFramesOnAverage) {
    const RateCase& c = GetParam();
    play(c.display, 10000.0);
    ASSERT_GT(frameTimes.size(), 2u);
    EXPECT_NEAR(double(frameTimes.size()), 10000.0 / app::PacedFramePeriod, 2.0);
    EXPECT_NEAR(averageGap(), app::PacedFramePeriod, 0.06);
    EXPECT_EQ(*std::max_element(framesPerRefresh.begin(), framesPerRefresh.end()),
              c.mostFramesInARefresh);
    frameTimes.erase(std::unique(frameTimes.begin(), frameTimes.end()), frameTimes.end());
    EXPECT_GE(shortestGap(), c.shortestGap);
}

INSTANTIATE_TEST_SUITE_P(Rates, PaceAtEveryRate, ::testing::ValuesIn(rateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// At 30 Hz the refreshes come 33.3 ms apart: mostly two frames, one where
// the lateness the mark has gathered falls below a period; never a frame
// lost or one too many.
TEST_F(PacedHost, AtThirtyHertzOneOrTwoFramesAsTheyFallDue) {
    play(Display{1000.0 / 30}, 1000.0);
    const std::vector<int32_t> expected = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                           2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2};
    EXPECT_EQ(framesPerRefresh, expected);
}

// At 144 Hz the frames fall on the refreshes 14 or 21 ms apart, alternating
// so that no lateness adds up.
TEST_F(PacedHost, AtSevenMsTicksFramesAreTwoOrThreeTicksApart) {
    play(Display{7.0}, 2000.0);
    for (size_t i = 1; i < frameTimes.size(); ++i) {
        const double gap = frameTimes[i] - frameTimes[i - 1];
        EXPECT_TRUE(gap == 14.0 || gap == 21.0) << "gap " << gap << " before frame " << i;
    }
}

// A refresh late by up to four periods runs the frames due, and the pace
// goes on from the mark; one later still follows a stall: one frame, the
// mark afresh from its time.
TEST_F(PacedHost, ALateRefreshRunsTheFramesDueUpToFour) {
    struct Late {
        double after; // ms after the last frame's mark
        int32_t frames;
        double nextFrameAfter; // the next refresh that runs a frame
    };
    const Late cases[] = {
        {16.9, 0, 17.0}, {17.0, 1, 34.0},  {50.0, 2, 51.0},     {68.0, 4, 85.0},
        {84.9, 4, 85.0}, {85.0, 1, 102.0}, {1000.0, 1, 1017.0},
    };
    for (const Late& c : cases) {
        SCOPED_TRACE(c.after);
        state.shell.pacedFrameMark = markAtStart;
        refresh(500000.0);
        framesPerRefresh.clear();
        refresh(500000.0 + c.after);
        refresh(500000.0 + c.nextFrameAfter - 0.01);
        refresh(500000.0 + c.nextFrameAfter);
        EXPECT_EQ(framesPerRefresh, (std::vector<int32_t>{c.frames, 0, 1}));
    }
}

// Every frame runs whole (here: its count-up); a refresh shows the picture
// of the last frame it ran.
TEST_F(PacedHost, EachFrameRunsTheGameAndTheRefreshShowsTheLast) {
    play(Display{1000.0 / 30}, 1000.0);
    EXPECT_EQ(state.game.score, int32_t(frameTimes.size()));
    ASSERT_EQ(fake::platform.shown.size(), fake::PictureSize);
    EXPECT_TRUE(
        std::equal(fake::platform.shown.begin(), fake::platform.shown.end(), draw::backBuffer));
    EXPECT_EQ(fake::count("stageScreen"), fake::count("flipScreen"));
    EXPECT_TRUE(fake::platform.sleeps.empty());
}

// The desktop's mark is taken as well, after the flip, from the platform's
// clock.
TEST_F(PacedHost, TheFrameMarkIsTheClockAfterTheFlip) {
    fake::platform.workPerFlip = 3;
    refresh(250000.4);
    ASSERT_EQ(frameTimes.size(), 1u);
    EXPECT_EQ(state.shell.lastFrameMark, 250003u);
    EXPECT_EQ(state.shell.lastFrameMark, fake::platform.flipTimes.back());
}

// At 60 Hz a refresh now and then missed (the page too busy for one)
// costs the game no frame: the next refreshes take it back.
TEST_F(PacedHost, AMissedRefreshCostsNoFrame) {
    const Display sixty{1000.0 / 60};
    for (int32_t n = 0; n < 600; ++n) {
        if (n % 100 != 99) {
            refresh(refreshTime(sixty, n));
        }
    }
    EXPECT_NEAR(double(frameTimes.size()), 10000.0 / app::PacedFramePeriod, 2.0);
}

// The frames in the given time from a refresh on.
size_t framesWithin(double from, double milliseconds) {
    return size_t(std::count_if(frameTimes.begin(), frameTimes.end(),
                                [&](double t) { return t >= from && t < from + milliseconds; }));
}

// As under a system's menu loop: nothing runs and nothing is shown; the
// first frame afterwards comes at once, the next a whole period later: the
// time held is not made up.
TEST_F(PacedHost, WhileHeldNothingRunsAndTheTimeHeldIsNotMadeUp) {
    const Display sixty{1000.0 / 60};
    play(sixty, 500.0);
    const size_t framesBefore = frameTimes.size();
    const int32_t scoreBefore = state.game.score;
    state.game.pendingScore = 1000;
    fake::platform.held = 1;
    play(sixty, 1000.0, 30);
    EXPECT_EQ(frameTimes.size(), framesBefore);
    EXPECT_EQ(state.game.score, scoreBefore);
    fake::platform.held = 0;
    const double released = refreshTime(sixty, 90);
    play(sixty, 500.0, 90);
    ASSERT_GT(frameTimes.size(), framesBefore + 1);
    EXPECT_EQ(frameTimes[framesBefore], released);
    EXPECT_GE(frameTimes[framesBefore + 1] - released, app::PacedFramePeriod);
    EXPECT_LE(framesWithin(released, 500.0), size_t(500.0 / app::PacedFramePeriod) + 1);
}

// A refresh that comes late (the page was busy, a message box was up) runs
// one frame, the next a whole period later, and the frames after it keep
// the pace.
TEST_F(PacedHost, ALateRefreshRunsOneFrameAndTheTimeLostIsNotMadeUp) {
    const Display seven{7.0};
    play(seven, 300.0);
    const size_t framesBefore = frameTimes.size();
    Display late = seven;
    late.start += 250.0;
    const double resumed = refreshTime(late, 43);
    play(late, 500.0, 43);
    ASSERT_GT(frameTimes.size(), framesBefore + 1);
    EXPECT_EQ(frameTimes[framesBefore], resumed);
    EXPECT_GE(frameTimes[framesBefore + 1] - resumed, app::PacedFramePeriod);
    EXPECT_LE(framesWithin(resumed, 500.0), size_t(500.0 / app::PacedFramePeriod) + 1);
}

} // namespace
