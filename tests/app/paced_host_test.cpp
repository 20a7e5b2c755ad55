// The host of a page: called once per refresh of the display, it runs a
// frame only when the desktop's wait would have ended, so the game keeps
// its speed on displays of every refresh rate. Driven here by a test host
// that plays the display's refreshes on a scripted clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "app/frame_pacing.h"
#include "app/paced_host.h"
#include "app/shell_state.h"
#include "draw/back_buffer.h"
#include "game/state.h"
#include "tests/app/shell_fixture.h"
#include "tests/fake/fake_platform.h"

namespace {

using namespace shell_test;

const double markAtStart = app::pacedFrameMark;

// The display as a test host: refreshes at a fixed interval, with a
// scripted wobble, on a clock read with or without its fractions.
struct Display {
    double interval;         // ms between refreshes
    double wobble = 0.0;     // each time stamp moved by up to this much
    bool wholeMs = false;    // time stamps cut to whole milliseconds
    double start = 100000.0; // the first refresh's time
};

// The refresh times at which frames ran.
std::vector<double> frameTimes;

double refreshTime(const Display& d, int32_t n) {
    // A fixed pattern in -1 .. 1: the same run every time.
    const double wobble = d.wobble * std::sin(n * 2.3999);
    const double t = d.start + n * d.interval + wobble;
    return d.wholeMs ? std::floor(t) : t;
}

// One refresh: the fake's clock is the display's, and a frame is counted by
// its flip.
void refresh(double now) {
    fake::platform.now = static_cast<uint32_t>(now);
    const int32_t flipsBefore = fake::count("flipScreen");
    app::paceRefresh(now);
    const int32_t flips = fake::count("flipScreen") - flipsBefore;
    ASSERT_LE(flips, 1) << "two frames in one refresh at " << now;
    if (flips == 1) {
        frameTimes.push_back(now);
    }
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
        app::pacedFrameMark = markAtStart;
        frameTimes.clear();
    }
};

struct RateCase {
    const char* name;
    Display display;
    double shortestGap; // no two frames closer than this
};

void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

// Ten seconds of refreshes make 588 frames of 17 ms at 60 Hz and above,
// whatever the refresh rate, the wobble of the time stamps or a clock cut
// to whole milliseconds (which gives 16, 17, 17 ms at 60 Hz: a plain "more
// than 16 ms since the last frame" would drop a third of the frames there).
const RateCase rateCases[] = {
    {"SixtyHertz", {1000.0 / 60}, 1000.0 / 60 - 0.01},
    {"SixtyHertzWholeMilliseconds", {1000.0 / 60, 0.0, true}, 16.0},
    {"SixtyHertzWobbling", {1000.0 / 60, 1.5}, 1000.0 / 60 - 3.01},
    {"HundredTwentyHertz", {1000.0 / 120}, 1000.0 / 60 - 0.01},
    {"HundredFortyFourHertzSevenMsTicks", {7.0}, 14.0},
    {"TwoHundredFortyHertz", {1000.0 / 240}, 1000.0 / 60 - 4.2},
};

class PaceAtEveryRate : public PacedHost, public ::testing::WithParamInterface<RateCase> {};

TEST_P(PaceAtEveryRate, SeventeenMsFramesOnAverageAtMostOnePerRefresh) {
    const RateCase& c = GetParam();
    play(c.display, 10000.0);
    ASSERT_GT(frameTimes.size(), 2u);
    EXPECT_NEAR(double(frameTimes.size()), 10000.0 / app::PacedFramePeriod, 2.0);
    EXPECT_GE(averageGap(), app::PacedFramePeriod - 0.05);
    EXPECT_LE(averageGap(), app::PacedFramePeriod + 0.05);
    EXPECT_GE(shortestGap(), c.shortestGap);
}

INSTANTIATE_TEST_SUITE_P(Rates, PaceAtEveryRate, ::testing::ValuesIn(rateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A display slower than the game's pace gets a frame at every refresh: the
// game runs slower, never two frames at once to catch up.
TEST_F(PacedHost, ThirtyHertzRunsAFrameAtEveryRefresh) {
    const Display thirty{1000.0 / 30};
    play(thirty, 10000.0);
    EXPECT_EQ(frameTimes.size(), 300u);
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

TEST_F(PacedHost, EachFrameRunsTheGameAndShowsWhatItComposed) {
    game::pendingScore = 100;
    play(Display{1000.0 / 60}, 1000.0);
    EXPECT_EQ(game::score, int32_t(frameTimes.size()));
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
    EXPECT_EQ(app::lastFrameMark, 250003u);
    EXPECT_EQ(app::lastFrameMark, fake::platform.flipTimes.back());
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
    const int32_t scoreBefore = game::score;
    game::pendingScore = 1000;
    fake::platform.held = 1;
    play(sixty, 1000.0, 30);
    EXPECT_EQ(frameTimes.size(), framesBefore);
    EXPECT_EQ(game::score, scoreBefore);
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
